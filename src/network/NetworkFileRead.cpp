// Reading a project file: its JSON, then every key with its expected type, by path.
#include "NetworkFile.h"

#include "FanJson.h"

#include "platform/InOutErrors.h"
#include "platform/Utf8Text.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace flowsizer {
namespace {

using Json = nlohmann::ordered_json;

// Deeper nesting than any project has is refused before the parser descends into it.
constexpr int kMaxNesting = 64;

std::string TypeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "логическое значение";
    case Json::value_t::string:
        return "строка";
    case Json::value_t::array:
        return "массив";
    case Json::value_t::object:
        return "объект";
    // Signed, unsigned and floating numbers are separate kinds in the JSON library; a message
    // calls them all a number.
    default:
        return "число";
    }
}

// An empty place stands for the root object. Being [[noreturn]], it lets callers go on without a
// return or an else after a failed check.
[[noreturn]] void Fail(const std::string& place, const std::string& text) {
    throw ENetworkFileError((place.empty() ? std::string("корень файла") : place) + ": " + text);
}

// Line and column (from 1) of the byte at `offset`.
std::string Position(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line =
        static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column =
        offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "строка " + std::to_string(line) + ", столбец " + std::to_string(column);
}

// Scans the raw text without building anything. It only limits the depth: brackets that don't
// match are left for the parser to report.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escaped quote must not end the string: in "a\"[" the bracket still belongs to the
            // string and adds no depth.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before the comparison, so 64 open brackets pass and the 65th is
            // refused at its own position.
            if (++depth > kMaxNesting) {
                Fail(Position(text, i),
                     "вложенность глубже " + std::to_string(kMaxNesting) + " уровней");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// Rejects a NUL byte anywhere: the JSON parser takes one for the end of the text and would
// ignore whatever follows it.
void CheckNoNul(std::string_view text) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        Fail(Position(text, nul), "нулевой байт в тексте файла");
    }
}

// Follows the parser through the text to name the place of a key that an object repeats;
// the parser itself would keep the last value silently.
class RepeatedKeyGuard {
public:
    // Called by the parser for each event, with one frame per object or array still open.
    // Returning true keeps the value in the result; a repeated key leaves the parser by the
    // exception from Fail.
    bool operator()(int, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            frames_.push_back({event == Event::object_start, {}, {}, 0});
            break;
        case Event::key:
            Key(parsed.get<std::string>());
            break;
        case Event::object_end:
        case Event::array_end:
            // The closed container is itself an element of its parent, so its frame goes first and
            // the parent's index is then advanced.
            frames_.pop_back();
            ElementDone();
            break;
        case Event::value:
            ElementDone();
            break;
        }
        return true;
    }

private:
    // For an object, `key` is the one whose value is being read. For an array, `index` counts the
    // finished elements, which makes it the position of the current one.
    struct Frame {
        bool object = false;
        std::vector<std::string> keys; // an object of a project has a dozen at most
        std::string key;
        std::size_t index = 0;
    };

    // A key event comes only inside an object, so the last frame is that object's. The search is
    // linear over the keys seen so far in this object; the same key in another object is no
    // repeat.
    void Key(const std::string& key) {
        Frame& frame = frames_.back();
        if (std::find(frame.keys.begin(), frame.keys.end(), key) != frame.keys.end()) {
            Fail(Path(), "ключ " + QuotedExcerpt(key) + " повторяется");
        }
        frame.keys.push_back(key);
        frame.key = key;
    }

    // Values of an object don't count, and after the root closes there is no frame left to
    // advance.
    void ElementDone() {
        if (!frames_.empty() && !frames_.back().object) {
            ++frames_.back().index;
        }
    }

    // The place of the object being read, as the readers below name it: sections[0].fittings.
    std::string Path() const {
        std::string path;
        // The innermost frame is left out, since the path leads to the object and not to its key.
        // With "id" repeated in the second section, the root frame gives "sections", the array
        // frame "[1]", and the result is "sections[1]".
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.object) {
                path += (path.empty() ? "" : ".") + frame.key;
            } else {
                path += "[" + std::to_string(frame.index) + "]";
            }
        }
        return path;
    }

    std::vector<Frame> frames_;
};

// The keys of one JSON object read one by one; those never read are its extras. A key's
// place in the file is spelled out only for a message.
class ObjectReader {
public:
    // Only a reference to the value is kept, so the parsed JSON must outlive the reader.
    ObjectReader(const Json& value, std::string place) : value_(value), place_(std::move(place)) {
        if (!value_.is_object()) {
            Fail(place_, "ожидается объект, а не " + TypeName(value_));
        }
    }

    // `key` is a literal: the reader keeps it to tell the extras.
    const Json* Find(std::string_view key) {
        // The key is noted before the lookup, so it counts as read even when it is missing or
        // null, and Extras leaves it out.
        read_.push_back(key);
        const auto found = value_.find(key);
        return found == value_.end() ? nullptr : &*found;
    }

    // Only the presence of the key is checked: a null passes here and is judged by the caller's
    // type check.
    const Json& Required(std::string_view key) {
        const Json* value = Find(key);
        if (!value) {
            Fail(place_, "нет ключа " + QuotedExcerpt(key));
        }
        return *value;
    }

    std::string Place(std::string_view key) const {
        return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
    }

    double Number(std::string_view key) { return NumberOf(Required(key), key); }

    // The fallback covers a missing key only; a null is refused as not being a number.
    double Number(std::string_view key, double fallback) {
        const Json* value = Find(key);
        return value ? NumberOf(*value, key) : fallback;
    }

    // Missing or null: none.
    std::optional<double> OptionalNumber(std::string_view key) {
        const Json* value = Find(key);
        if (!value || value->is_null()) {
            return std::nullopt;
        }
        return NumberOf(*value, key);
    }

    int Integer(std::string_view key) { return IntegerOf(Required(key), key); }

    // Unlike OptionalNumber, the key itself must be present; only an explicit null means none.
    std::optional<int> OptionalInteger(std::string_view key) {
        const Json& value = Required(key);
        if (value.is_null()) {
            return std::nullopt;
        }
        return IntegerOf(value, key);
    }

    std::string String(std::string_view key) { return StringOf(Required(key), key); }

    std::string String(std::string_view key, const std::string& fallback) {
        const Json* value = Find(key);
        return value ? StringOf(*value, key) : fallback;
    }

    // Call it after the last read: a key not yet asked for at this point is taken for an unknown
    // one and copied.
    KeptJson Extras() const {
        Json extras = Json::object();
        for (const auto& [key, value] : value_.items()) {
            if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
                extras[key] = value;
            }
        }
        return extras;
    }

private:
    double NumberOf(const Json& value, std::string_view key) const {
        if (!value.is_number()) {
            Fail(Place(key), "ожидается число, а не " + TypeName(value));
        }
        return value.get<double>();
    }

    int IntegerOf(const Json& value, std::string_view key) const {
        // True for signed and unsigned integers but not for floating numbers, so 3 is accepted and
        // 3.0 is refused.
        if (!value.is_number_integer()) {
            Fail(Place(key), "ожидается целое число, а не " + TypeName(value));
        }
        const auto number = value.get<std::int64_t>();
        // A number above the int64 range would wrap in the conversion above: 18446744073709551615
        // becomes -1 and would pass the check below. The unsigned value is therefore compared
        // first.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<int>::max()}) {
            Fail(Place(key), "целое число вне допустимого диапазона");
        }
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail(Place(key), "целое число вне допустимого диапазона");
        }
        return static_cast<int>(number);
    }

    std::string StringOf(const Json& value, std::string_view key) const {
        if (!value.is_string()) {
            Fail(Place(key), "ожидается строка, а не " + TypeName(value));
        }
        return value.get<std::string>();
    }

    const Json& value_;
    std::string place_;
    std::vector<std::string_view> read_;
};

// Runs before the other readers, so a foreign file or a newer version is reported as such and not
// as some missing key further on.
void ReadHeader(ObjectReader& root, NetworkProject& project) {
    // Find is used instead of Required so that a missing key, a value of another type and a wrong
    // name all get the same message.
    const Json* format = root.Find("format");
    if (!format || !format->is_string() || format->get<std::string>() != kNetworkFormat) {
        throw ENetworkFileError("это не файл сети Flowsizer: нет ключа «format» со значением «" +
                                std::string(kNetworkFormat) + "»");
    }
    const int version = root.Integer("version");
    if (version > kNetworkVersion) {
        throw ENetworkFileError("файл записан более новой версией Flowsizer (версия формата " +
                                std::to_string(version) + "); эта версия читает версию " +
                                std::to_string(kNetworkVersion) + " — обновите программу");
    }
    if (version < 1) {
        Fail("version", "версия формата " + std::to_string(version) + " не существует");
    }
    const std::string separator = root.String("decimalSeparator", ".");
    if (separator != "." && separator != ",") {
        Fail("decimalSeparator", "ожидается «.» или «,», а не " + QuotedExcerpt(separator));
    }
    // The check above leaves a string of exactly one character, so front() is the whole separator.
    project.decimalSeparator = separator.front();
}

void ReadSettings(ObjectReader& root, NetworkProject& project) {
    ObjectReader air(root.Required("air"), "air");
    project.air.t = air.Number("t");
    project.air.p = air.Number("p");
    project.air.extras = air.Extras();

    // A missing or null block leaves the tolerance that NetworkProject starts with; a block
    // without the key does the same through the fallback.
    if (const Json* balance = root.Find("balance"); balance && !balance->is_null()) {
        ObjectReader reader(*balance, "balance");
        project.tolerance = reader.Number("tolerance", project.tolerance);
        project.balanceExtras = reader.Extras();
    }

    ObjectReader autosize(root.Required("autosize"), "autosize");
    project.autosize.maxVelocity = autosize.Number("maxVelocity");
    project.autosize.maxR = autosize.OptionalNumber("maxR");
    project.autosize.roundCatalogue = autosize.String("round");
    project.autosize.rectCatalogue = autosize.String("rect");
    // The round and rectangular catalogues must be named, while a missing brick key keeps the
    // default of the project.
    project.autosize.brickCatalogue = autosize.String("brick", project.autosize.brickCatalogue);
    project.autosize.extras = autosize.Extras();

    // A missing or null block leaves project.gravity unset. Within a block tOut is required, while
    // height and reserve fall back to the defaults of GravityCheck.
    if (const Json* gravity = root.Find("gravity"); gravity && !gravity->is_null()) {
        ObjectReader reader(*gravity, "gravity");
        GravityCheck check;
        check.height = reader.Number("height", check.height);
        check.tOut = reader.Number("tOut");
        check.reserve = reader.Number("reserve", check.reserve);
        check.extras = reader.Extras();
        project.gravity = check;
    }

    if (const Json* fan = root.Find("fan"); fan && !fan->is_null()) {
        project.fan = ReadProjectFanJson(*fan, "fan");
    }

    if (const Json* title = root.Find("title"); title && !title->is_null()) {
        ObjectReader reader(*title, "title");
        project.title.object = reader.String("object", "");
        project.title.system = reader.String("system", "");
        project.title.engineer = reader.String("engineer", "");
        project.title.extras = reader.Extras();
    }
}

SectionShape ShapeOf(ObjectReader& reader) {
    const std::string text = reader.String("shape");
    if (text == "round") {
        return SectionShape::Round;
    }
    if (text == "rect") {
        return SectionShape::Rect;
    }
    Fail(reader.Place("shape"), "ожидается «round» или «rect», а не " + QuotedExcerpt(text));
}

// Flow, length, size, kms, pdop and rise are taken as text, so "length": "5" is accepted and
// "length": 5 is refused. Of several wrong keys the first in the order of these reads is reported.
NetworkSection ReadSection(const Json& value, const std::string& place) {
    ObjectReader reader(value, place);
    NetworkSection section;
    section.id = reader.Integer("id");
    section.next = reader.OptionalInteger("next");
    section.flow = reader.String("flow");
    section.length = reader.String("length");
    section.shape = ShapeOf(reader);
    section.size = reader.String("size");
    section.material = reader.Integer("material");
    section.kms = reader.String("kms");
    section.pdop = reader.String("pdop");
    section.rise = reader.String("rise", "");
    section.maxVelocity = reader.OptionalNumber("maxVelocity");
    section.note = reader.String("note", "");
    // A missing key leaves the list as it is by default, but a null is refused as not being an
    // array. The elements are copied as raw JSON without a look inside.
    if (const Json* fittings = reader.Find("fittings")) {
        if (!fittings->is_array()) {
            Fail(reader.Place("fittings"), "ожидается массив, а не " + TypeName(*fittings));
        }
        section.fittings = *fittings;
    }
    // Must stay after every read above, or known keys would be stored among the extras as well.
    section.extras = reader.Extras();
    return section;
}

void ReadSections(ObjectReader& root, NetworkProject& project) {
    const Json& sections = root.Required("sections");
    if (!sections.is_array()) {
        Fail("sections", "ожидается массив, а не " + TypeName(sections));
    }
    project.sections.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The index in the place counts from 0, the same way RepeatedKeyGuard names it.
        project.sections.push_back(ReadSection(sections[i], "sections[" + std::to_string(i) + "]"));
    }
}

} // namespace

NetworkProject ParseNetworkProject(std::string_view text) {
    // Both checks work on the raw text and must come before the parse: the depth has to be limited
    // before the parser descends.
    CheckNesting(text);
    CheckNoNul(text);
    Json json;
    try {
        json = Json::parse(text, RepeatedKeyGuard());
    } catch (const Json::parse_error& error) {
        // The library counts bytes from 1 and gives 0 when it has no position, while Position
        // takes an offset from 0: byte 5 becomes offset 4.
        Fail(Position(text, error.byte == 0 ? 0 : error.byte - 1),
             "это не JSON (" + std::string(error.what()) + ")");
    } catch (const Json::out_of_range& error) {
        throw ENetworkFileError("число вне допустимого диапазона (" + std::string(error.what()) +
                                ")");
    }
    // The empty place makes root keys appear by their bare names, "air" and not ".air".
    ObjectReader root(json, "");
    NetworkProject project;
    ReadHeader(root, project);
    ReadSettings(root, project);
    ReadSections(root, project);
    // The same reader went through all three calls, so it knows every root key they asked for and
    // only the rest are kept.
    project.extras = root.Extras();
    return project;
}

NetworkProject LoadNetworkProject(const std::filesystem::path& path) {
    std::string text;
    try {
        text = ReadWholeFile(path);
    } catch (const EInOutError& error) {
        throw ENetworkFileError(path.string() + ": " + InOutErrorInWords(error));
    }
    try {
        return ParseNetworkProject(text);
    } catch (const ENetworkFileError& error) {
        // The path is put before the place, giving "path: sections[1].id: ..." in one message. A
        // failed read never gets here, as it has its own handler above.
        throw ENetworkFileError(path.string() + ": " + error.Message());
    }
}

} // namespace flowsizer
