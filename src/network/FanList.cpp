// Reading and writing the user's list of fans.
#include "FanList.h"

#include "FanJson.h"
#include "NetworkFile.h"

#include "platform/WholeFile.h"

#include <algorithm>
#include <system_error>

namespace flowsizer {
namespace {

using Json = nlohmann::ordered_json;

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw ENetworkFileError("это не JSON (" + std::string(error.what()) + ")");
    }
}

} // namespace

FanList ParseFanList(std::string_view text) {
    const Json root = ParseJson(text);
    if (!root.is_object() || !root.contains("format") || root["format"] != kFanListFormat) {
        throw ENetworkFileError(std::string("это не список вентиляторов Flowsizer: нет ключа "
                                            "«format» со значением «") +
                                kFanListFormat + "»");
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || version->get<int>() < 1) {
        throw ENetworkFileError("version: ожидается целое число от 1");
    }
    if (version->get<int>() > kFanListVersion) {
        throw ENetworkFileError("список записан более новой версией Flowsizer (версия формата " +
                                std::to_string(version->get<int>()) + ") — обновите программу");
    }
    const auto fans = root.find("fans");
    if (fans == root.end() || !fans->is_array()) {
        throw ENetworkFileError("fans: ожидается массив вентиляторов");
    }
    FanList list;
    for (std::size_t i = 0; i < fans->size(); ++i) {
        list.fans.push_back(ReadFanJson((*fans)[i], "fans[" + std::to_string(i) + "]"));
    }
    Json extras = Json::object();
    for (const auto& [key, value] : root.items()) {
        if (key != "format" && key != "version" && key != "fans") {
            extras[key] = value;
        }
    }
    list.extras = std::move(extras);
    return list;
}

std::string FanListText(const FanList& list) {
    Json fans = Json::array();
    for (const Fan& fan : list.fans) {
        fans.push_back(FanJson(fan));
    }
    Json root = {{"format", kFanListFormat}, {"version", kFanListVersion}, {"fans", fans}};
    for (const auto& [key, value] : list.extras.Value().items()) {
        root[key] = value;
    }
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

FanList LoadFanList(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    try {
        return ParseFanList(ReadWholeFile(path));
    } catch (const Exception& failure) {
        throw ENetworkFileError(path.string() + ": " + failure.Message());
    }
}

void SaveFanList(const std::filesystem::path& path, const FanList& list) {
    try {
        ReplaceFileContent(path, FanListText(list));
    } catch (const Exception& error) {
        throw ENetworkFileError(path.string() + ": " + error.Message());
    }
}

std::filesystem::path UserFanListPath(const std::filesystem::path& dataHome) {
    return dataHome / "flowsizer" / kFanListFileName;
}

const Fan* FindFan(const FanList& list, std::string_view name) {
    const auto found = std::find_if(list.fans.begin(), list.fans.end(),
                                    [name](const Fan& fan) { return fan.name == name; });
    return found == list.fans.end() ? nullptr : &*found;
}

void PutFan(FanList& list, const Fan& fan) {
    const auto found = std::find_if(list.fans.begin(), list.fans.end(),
                                    [&](const Fan& other) { return other.name == fan.name; });
    if (found == list.fans.end()) {
        list.fans.push_back(fan);
    } else {
        *found = fan;
    }
}

} // namespace flowsizer
