// Writing a project file: the known keys in a fixed order, then the kept unknown ones.
#include "NetworkFile.h"

#include "FanJson.h"

#include "platform/InOutErrors.h"
#include "platform/WholeFile.h"

namespace flowsizer {
namespace {

using Json = nlohmann::ordered_json;

Json WithExtras(Json object, const KeptJson& extras) {
    for (const auto& [key, value] : extras.Value().items()) {
        if (!object.contains(key)) {
            object[key] = value;
        }
    }
    return object;
}

Json OptionalNumber(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json SectionJson(const NetworkSection& section) {
    Json json = Json::object();
    json["id"] = section.id;
    json["next"] = section.next ? Json(*section.next) : Json(nullptr);
    json["flow"] = section.flow;
    json["length"] = section.length;
    json["shape"] = section.shape == SectionShape::Round ? "round" : "rect";
    json["size"] = section.size;
    json["material"] = section.material;
    json["kms"] = section.kms;
    json["pdop"] = section.pdop;
    // Left out when empty, so a project without rises keeps the text it always had.
    if (!section.rise.empty()) {
        json["rise"] = section.rise;
    }
    if (section.maxVelocity) {
        json["maxVelocity"] = *section.maxVelocity;
    }
    json["fittings"] = section.fittings.Empty() ? Json::array() : section.fittings.Value();
    json["note"] = section.note;
    return WithExtras(std::move(json), section.extras);
}

} // namespace

std::string NetworkProjectText(const NetworkProject& project) {
    Json root = Json::object();
    root["format"] = kNetworkFormat;
    root["version"] = kNetworkVersion;
    root["decimalSeparator"] = std::string(1, project.decimalSeparator);
    root["air"] = WithExtras({{"t", project.air.t}, {"p", project.air.p}}, project.air.extras);
    root["balance"] = WithExtras({{"tolerance", project.tolerance}}, project.balanceExtras);
    const AutosizeRule& autosize = project.autosize;
    root["autosize"] = WithExtras({{"maxVelocity", autosize.maxVelocity},
                                   {"maxR", OptionalNumber(autosize.maxR)},
                                   {"round", autosize.roundCatalogue},
                                   {"rect", autosize.rectCatalogue},
                                   {"brick", autosize.brickCatalogue}},
                                  autosize.extras);
    if (project.gravity) {
        const GravityCheck& gravity = *project.gravity;
        root["gravity"] = WithExtras(
            {{"height", gravity.height}, {"tOut", gravity.tOut}, {"reserve", gravity.reserve}},
            gravity.extras);
    } else {
        root["gravity"] = nullptr;
    }
    if (project.fan) {
        root["fan"] = ProjectFanJson(*project.fan);
    }
    // Left out when empty, so a project without a title block keeps the text it always had.
    const ProjectTitle& title = project.title;
    if (!title.object.empty() || !title.system.empty() || !title.engineer.empty() ||
        !title.extras.Empty()) {
        root["title"] = WithExtras(
            {{"object", title.object}, {"system", title.system}, {"engineer", title.engineer}},
            title.extras);
    }
    Json sections = Json::array();
    for (const NetworkSection& section : project.sections) {
        sections.push_back(SectionJson(section));
    }
    root["sections"] = std::move(sections);
    root = WithExtras(std::move(root), project.extras);
    // Texts typed in the window are kept as they are; a broken UTF-8 byte is replaced
    // rather than losing the save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void SaveNetworkProject(const std::filesystem::path& path, const NetworkProject& project) {
    const std::string text = NetworkProjectText(project);
    try {
        ReplaceFileContent(path, text);
    } catch (const EInOutError& error) {
        throw ENetworkFileError(path.string() + ": " + InOutErrorInWords(error));
    }
}

} // namespace flowsizer
