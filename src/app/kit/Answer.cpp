// The button captions of the question box.
#include "Answer.h"

#include <array>
#include <utility>

namespace flowsizer {
namespace {

constexpr std::array<std::pair<Answer, const char*>, 3> kCaptions = {{
    {Answer::Yes, "Да"},
    {Answer::No, "Нет"},
    {Answer::Cancel, "Отмена"},
}};

} // namespace

std::string AnswerText(Answer answer) {
    for (const auto& [known, caption] : kCaptions) {
        if (known == answer) {
            return caption;
        }
    }
    return {};
}

std::optional<Answer> AnswerOfText(const std::string& caption) {
    for (const auto& [answer, known] : kCaptions) {
        if (caption == known) {
            return answer;
        }
    }
    return std::nullopt;
}

} // namespace flowsizer
