// Refusing an output file that is one of the files a command reads.
#include "OutputOverInput.h"

namespace flowsizer {

std::optional<std::string> OutputOverInputError(const std::filesystem::path& output,
                                                const std::vector<std::filesystem::path>& inputs) {
    for (const std::filesystem::path& input : inputs) {
        std::error_code error;
        if (!std::filesystem::equivalent(output, input, error)) {
            continue;
        }
        // The input's own name only where the output reached it by another one.
        const std::string also = output == input ? "" : " «" + input.string() + "»";
        return "Не удалось записать файл «" + output.string() + "»: это входной файл" + also +
               ", его нельзя заменить";
    }
    return std::nullopt;
}

} // namespace flowsizer
