// The compiler: expression texts into scripts.
#include "MemUtils.h"
#include "NestingGuard.h"
#include "ParseUtils.h"
#include "Parser.h"

#include <algorithm>
#include <charconv>

namespace flowsizer {
namespace {

// Each entry of InvalidChars is searched as a string, so an entry may be longer than one byte.
bool ContainsInvalidChars(std::string_view text) {
    return std::any_of(InvalidChars.begin(), InvalidChars.end(),
                       [text](std::string_view c) { return text.find(c) != text.npos; });
}

// A reference "{n}" or "{#n}" that stands for a compiled bracket, with its "{" and "#"
// already taken off Rest: reads n and takes it and the "}" off Rest too. Every compiled
// bracket is referred to once, so its script is handed over and its place left empty.
TByteDynArray TakeReferencedScript(std::string_view& Rest, TScripts& Scripts) {
    const std::size_t close = Rest.find(BraceChars[btEnd]);
    std::size_t n = 0;
    // The number may reach only as far as the closing brace. Without a brace, close is npos and
    // the minimum keeps the reading inside Rest.
    const auto [end, error] =
        std::from_chars(Rest.data(), Rest.data() + std::min(close, Rest.size()), n);
    // The digits must fill the braces completely, so «{}» and «{1x}» fail. The range test has to
    // come before Scripts[n] is looked at, and an empty place means that the script was already
    // taken by an earlier reference.
    if (close == Rest.npos || error != std::errc() || end != Rest.data() + close ||
        n >= Scripts.size() || Scripts[n].empty()) {
        RaiseParseErrorFmt("Unknown identifier: \"%s\"", {Rest});
    }
    Rest.remove_prefix(close + 1);
    return std::move(Scripts[n]);
}

} // namespace

void TParser::StringToScript(std::string_view Text, TByteDynArray& Script) {
    // This check and those below run before CompileText first writes to Script, which is why their
    // errors leave it unchanged.
    if (Text.size() > kMaxExpressionLength) {
        RaiseParseError("Expression too long");
    }
    const std::string text = LowerText(TrimText(Text));
    if (text.empty()) {
        RaiseParseError("Expression contains no data");
    }
    if (ContainsInvalidChars(text)) {
        RaiseParseErrorFmt("\"%s\" contains invalid characters", {text});
    }
    // Both lists are sorted before any name is looked up. ReadTypePrefix takes the first type that
    // matches, so the order of the list decides between names that begin alike.
    if (!Sorted(stFunction)) {
        SortFunctions();
    }
    if (!Sorted(stType)) {
        SortTypes();
    }
    TScripts scripts;
    CompileText(text, Script, false, scripts);
}

void TParser::CompileText(std::string_view Text, TByteDynArray& Script, bool ParameterList,
                          TScripts& Scripts) {
    // The zeroed header is what remains in Script when anything below throws. It is written before
    // the nesting check so that this failure leaves a script of Size 0 as well.
    Script.assign(kScriptHeaderSize, 0);
    const NestingGuard nesting(FDepth, kMaxCompileDepth, "Brackets nested too deeply");
    std::string text(Text);
    // Bracket pairs are replaced over the whole text before parameter brackets, so «max[(x);0]»
    // reads «max[{0};0]» by the time its list is compiled. All levels share one Scripts, so the
    // nested compilation can still resolve the reference.
    ProcessBrackets(text, Bracket(), [&](std::string_view inner, std::int32_t, std::int32_t) {
        return CompileBracket(inner, {&Scripts, false});
    });
    ProcessBrackets(text, ParameterBracket(),
                    [&](std::string_view inner, std::int32_t, std::int32_t) {
                        return CompileBracket(inner, {&Scripts, true});
                    });
    const auto& separators = ParameterList ? ParameterSeparators : TermSeparators;
    TermsBuilder out;
    // Room for one number item per character saves most of the growing.
    out.Terms.reserve(kNumberItemSize * text.size());
    for (const std::string_view part : SplitText(text, separators, true)) {
        CompileTerm(part, ParameterList, Scripts, out);
    }
    // Script gets its content only once every term has compiled. The offsets in NestedItems count
    // from the start of the terms, not of the script.
    Script = AssembleScript(out.Terms, out.NestedItems);
}

std::string TParser::CompileBracket(std::string_view Inner, const TCompileData& Data) {
    TByteDynArray sub;
    // The inner text is compiled completely before its script is added, so references inside it
    // are resolved before this one gets its number.
    CompileText(Inner, sub, Data.ParameterList, *Data.Scripts);
    const std::int32_t n = AddScript(*Data.Scripts, std::move(sub));
    return std::string(1, BraceChars[btStart]) + (Data.ParameterList ? "#" : "") +
           std::to_string(n) + BraceChars[btEnd];
}

void TParser::CompileTerm(std::string_view Part, bool ParameterList, TScripts& Scripts,
                          TermsBuilder& Out) {
    // The header is reserved now and filled in at the end, when the size is known. Its place is
    // kept as an offset because the buffer may move while items are added.
    const std::size_t termStart = Out.Terms.size();
    Out.Terms.resize(termStart + kTermHeaderSize);
    // In a list the separator in front of the parameter has to go first, or it would hide the sign
    // and the typecast, which are read in this order.
    if (ParameterList) {
        SkipSeparators(Part);
    }
    const bool negative = ExtractSign(Part);
    const std::int32_t typeIndex = ReadTypePrefix(Part);
    // Declared out here because Part, and the tokens cut from it, may view this string until the
    // loop below has finished.
    std::string reference;
    if (ParameterList && ClassifyToken(Part).Kind == tkUnknown) {
        // A parameter that is more than a single number, text or name (or nothing at all)
        // becomes a reference to it compiled as an expression.
        TByteDynArray sub;
        CompileText(Part, sub, false, Scripts);
        reference = std::string(1, BraceChars[btStart]) +
                    std::to_string(AddScript(Scripts, std::move(sub))) + BraceChars[btEnd];
        Part = reference;
    }
    // Reached when nothing follows the sign and the typecast, as in «-» alone.
    if (Part.empty()) {
        RaiseParseError("Function or expression expected");
    }
    TSequenceState state;
    for (const std::string_view token : SplitText(Part, NameIndex())) {
        CompileToken(token, state, Scripts, Out);
    }
    // The end is checked like one more item, with the state gathered from all tokens of this term.
    // Each term starts with a fresh state.
    CheckSequence(state, ikEnd);
    // The size counts the header too, from termStart to the end of the last item.
    PutInt32(Out.Terms, termStart, ToScriptInteger(Out.Terms.size() - termStart));
    PutInt32(Out.Terms, termStart + kTermNegativeOffset, negative ? -1 : 0);
    PutInt32(Out.Terms, termStart + kTermTypeIndexOffset, typeIndex);
}

void TParser::CompileToken(std::string_view Token, TSequenceState& State, TScripts& Scripts,
                           TermsBuilder& Out) {
    std::string_view rest = Token;
    // The lookup takes the name that it finds off rest, and what remains is compiled further down.
    // A token «*2» therefore writes a function item and then a number item.
    const std::int32_t function = FindFunctionPrefix(NameIndex(), rest);
    if (function >= 0 && function == FBracesIndex) {
        const bool isList = StartsWithText("#", rest, true);
        CheckSequence(State, isList ? ikParameters : ikGroup);
        const TByteDynArray sub = TakeReferencedScript(rest, Scripts);
        if (isList) {
            WriteParameterItem(Out.Terms, sub);
        } else {
            // Noted before the item is written, while the end of Terms is still where the item
            // begins; the nested script follows its code. Parameter lists are not noted, because
            // ReadParameters evaluates them at the call instead of reading a cached value.
            Out.NestedItems.push_back(Out.Terms.size() + kCodeSize);
            WriteNestedItem(Out.Terms, sub);
        }
    } else if (function >= 0) {
        CheckSequence(State, ikFunction, &Functions()[static_cast<std::size_t>(function)]);
        WriteFunctionItem(Out.Terms, function);
    }
    if (rest.empty()) {
        return;
    }
    const TTokenInfo info = ClassifyToken(rest);
    if (info.Kind == tkNumber) {
        CheckSequence(State, ikNumber);
        WriteNumberItem(Out.Terms, info.Value);
    } else if (info.Kind == tkText) {
        // A text is written without a sequence check; the executor skips it in an expression,
        // leaving the running value as it was.
        WriteTextItem(Out.Terms, info.Text);
    } else {
        RaiseParseErrorFmt("Unknown identifier: \"%s\"", {rest});
    }
}

std::int32_t TParser::ReadTypePrefix(std::string_view& Text) const {
    for (std::size_t i = 0; i < Types().size(); ++i) {
        if (StartsWithText(Types()[i].Name, Text, true)) {
            return static_cast<std::int32_t>(i);
        }
    }
    // A term without a typecast is marked as byte, with Text left as it came.
    return FByteIndex;
}

const FunctionNameIndex& TParser::NameIndex() {
    // The index is rebuilt only when the version of the function list has changed, so asking for
    // it at every term and token costs just a comparison.
    if (FNameIndexVersion != FunctionsVersion()) {
        FNameIndex = FunctionNameIndex(Functions());
        FNameIndexVersion = FunctionsVersion();
    }
    return FNameIndex;
}

} // namespace flowsizer
