// The executor: the value of a script.
#include "NestingGuard.h"
#include "OperationFaults.h"
#include "ParseUtils.h"
#include "Parser.h"
#include "ScriptItems.h"

#include <memory>

namespace flowsizer {
namespace {

// Shared by all calls that have no parameter list, so that these need no list of their own.
const TParameters kNoParameters;

// Puts the chain of waiting prefix functions back to where a call found it, also when the
// call fails.
class ChainMark {
public:
    // Entries below the remembered size belong to calls further out and are not to be touched.
    // Calls nested in this one push theirs on top.
    explicit ChainMark(std::vector<std::int32_t>& chain) : chain_(chain), size_(chain.size()) {}
    ~ChainMark() { chain_.resize(size_); }
    ChainMark(const ChainMark&) = delete;
    ChainMark& operator=(const ChainMark&) = delete;
    std::size_t Size() const { return size_; }

private:
    std::vector<std::int32_t>& chain_;
    std::size_t size_;
};

// Lends the parameter list of one call in progress. The lists are kept, so that calls with
// parameters stop allocating once the evaluator has run for a while; each is held on its own,
// so a list in use stays in place when a nested call adds another.
class ParameterLease {
public:
    ParameterLease(std::vector<std::unique_ptr<TParameters>>& lists, std::size_t& inUse)
        : inUse_(inUse) {
        if (lists.size() == inUse) {
            lists.push_back(std::make_unique<TParameters>());
        }
        // The pointer goes to the list itself and not to its place in the vector, which may move
        // when a nested call adds a list.
        list_ = lists[inUse++].get();
    }
    // The list keeps its content and memory; only the count goes down. This works because nested
    // leases end before the outer ones, so the last list lent is the first to come back.
    ~ParameterLease() { --inUse_; }
    ParameterLease(const ParameterLease&) = delete;
    ParameterLease& operator=(const ParameterLease&) = delete;
    TParameters& List() { return *list_; }

private:
    std::size_t& inUse_;
    TParameters* list_;
};

} // namespace

double TParser::ExecuteScript(TByteDynArray& Script) {
    return ExecuteScript(std::span<std::uint8_t>(Script));
}

double TParser::ExecuteScript(std::span<std::uint8_t> Script) {
    const NestingGuard nesting(FDepth, kMaxScriptDepth, "Invalid script");
    const ScriptView script = ViewScript(Script);
    // Has to run before the terms: they read a bracket's value from its CachedValue and do not
    // compute it themselves.
    ExecuteNestedScripts(script);
    TExecuteData data;
    WalkScript(script, [&](std::size_t& position, const TermView& term) {
        ExecuteItem(script, position, term, data);
    });
    return data.Total;
}

void TParser::ExecuteNestedScripts(const ScriptView& Script) {
    for (std::size_t entry = 0; entry < Script.NestedCount; ++entry) {
        const ScriptView nested = ViewNestedScript(Script, entry);
        // Running the nested script first handles the brackets inside it, so values are filled in
        // from the innermost outwards. They are stored in the script's own bytes, so one script
        // must not be executed by two threads at once.
        StoreCachedValue(nested, ExecuteScript(nested.Bytes));
    }
}

void TParser::ExecuteItem(const ScriptView& Script, std::size_t& Position, const TermView& Term,
                          TExecuteData& Data) {
    // Current carries over from item to item and is not reset between terms. In «2*3-4» the 2
    // becomes Current, «*» takes it as its left value and reads the 3 itself, and 6 goes to Total;
    // then 4 becomes Current and is subtracted, giving 2.
    const ItemView item = ReadItem(Script.Bytes, Position);
    switch (item.Code) {
    case icNumber:
        Data.Current = item.Number;
        Position = item.End;
        break;
    case icFunction:
        Data.Current = EvaluateFunction(Script, Position, Term.TypeIndex, Data.Current);
        break;
    case icExpression:
        Data.Current = CachedValue(item.Nested);
        Position = item.End;
        break;
    // Neither computes anything here, so Current stays as it was. A call's parameter list does not
    // normally get this far, as CallWithParameters moves past it.
    case icText:
    case icParameters:
        Position = item.End;
        break;
    }
    // The value enters the total once, when the last item has moved Position to the end of the
    // term. An item that did not advance Position would stop this from working.
    if (Term.Finished(Position)) {
        Data.Total =
            Term.Negative ? Difference(Data.Total, Data.Current) : Sum(Data.Total, Data.Current);
    }
}

// A prefix function whose operand is again a function («sin cos 1») takes that function's
// value. The chain is collected first and evaluated from its innermost call outwards, so a
// long chain needs no deep recursion.
double TParser::EvaluateFunction(const ScriptView& Script, std::size_t& Position,
                                 std::int32_t TypeIndex, double LValue) {
    // For «sin cos 1» the loop puts sin on the chain, finds that cos has the plain operand 1 and
    // computes cos 1. The second loop then takes sin off the chain and applies it to that value.
    const ChainMark chain(FCallChain);
    double value;
    for (;;) {
        std::int32_t index;
        if (!ReadFunctionItem(Script, Position, index)) {
            RaiseInvalidScript();
        }
        const TFunction& function = FunctionAt(index);
        // Tested first: a function with parameters gets its list and no right operand, whatever
        // RequireValue2 says.
        if (function.ParameterCount > 0) {
            value = CallWithParameters(Script, Position, index, TypeIndex, LValue);
            break;
        }
        if (!function.RequireValue2) {
            value = CallFunction(index, TypeIndex, LValue, 0, kNoParameters);
            break;
        }
        // The operand is only looked at here. When it is a function, Position stays on it and the
        // next round reads it as the next link of the chain.
        const ItemView operand = ReadItem(Script.Bytes, Position);
        if (operand.Code != icFunction) {
            Position = operand.End;
            value = CallFunction(index, TypeIndex, LValue, RightOperand(operand), kNoParameters);
            break;
        }
        FCallChain.push_back(index);
    }
    // Stops at the size found on entry, since older entries wait for the operands of outer calls.
    // Each function is taken off before it is called, so a handler that runs another script finds
    // only calls still waiting.
    while (FCallChain.size() > chain.Size()) {
        const std::int32_t outer = FCallChain.back();
        FCallChain.pop_back();
        value = CallFunction(outer, TypeIndex, LValue, value, kNoParameters);
    }
    return value;
}

double TParser::CallWithParameters(const ScriptView& Script, std::size_t& Position,
                                   std::int32_t Index, std::int32_t TypeIndex, double LValue) {
    Position = ParameterListAt(Script.Bytes, Position);
    // Held until CallFunction has returned, so that a call nested in the parameters or made by the
    // handler gets a different list.
    ParameterLease lease(FParameterLists, FParameterListsInUse);
    ReadParameters(Script, Position, lease.List());
    return CallFunction(Index, TypeIndex, LValue, 0, lease.List());
}

// For a bracket the value must already be stored, either by ExecuteNestedScripts or, while
// optimising, by CanFoldFunction.
double TParser::RightOperand(const ItemView& Operand) {
    if (Operand.Code == icNumber) {
        return Operand.Number;
    }
    if (Operand.Code == icExpression) {
        return CachedValue(Operand.Nested);
    }
    RaiseInvalidScript();
}

double TParser::CallFunction(std::int32_t Index, std::int32_t TypeIndex, double LValue,
                             double RValue, const TParameters& Parameters) {
    double value = 0;
    bool done = false;
    // The handler is asked first and can therefore replace even the built-in operators. Unless it
    // sets done, DefaultFunction gets its turn.
    if (OnFunction()) {
        OnFunction()(Index, TypeIndex, value, LValue, RValue, Parameters, done);
        if (done) {
            return value;
        }
    }
    DefaultFunction(Index, value, LValue, RValue, Parameters, done);
    if (!done) {
        RaiseParseErrorFmt("Unknown function: %d", {Index});
    }
    return value;
}

const TFunction& TParser::FunctionAt(std::int32_t Index) const {
    // The index comes from the script's bytes and may not fit the present function list, so it is
    // checked before it is used.
    if (Index < 0 || static_cast<std::size_t>(Index) >= Functions().size()) {
        RaiseInvalidScript();
    }
    return Functions()[static_cast<std::size_t>(Index)];
}

bool TParser::ReadFunctionItem(const ScriptView& Script, std::size_t& Position,
                               std::int32_t& Index) const {
    const ItemView item = ReadItem(Script.Bytes, Position);
    // On any other item Position is left unchanged, and the caller decides whether that is an
    // error.
    if (item.Code != icFunction) {
        return false;
    }
    Index = item.Function;
    Position = item.End;
    return true;
}

void TParser::ReadParameters(const ScriptView& Script, std::size_t& Position,
                             TParameters& Parameters) {
    const NestingGuard nesting(FDepth, kMaxScriptDepth, "Invalid script");
    // A list lent again still holds the parameters of an earlier call.
    Parameters.clear();
    const ScriptView list = ViewScript(Script.Bytes, Position);
    // The brackets inside a list are entered in the list's own header, not in that of the
    // surrounding script, so they have to be evaluated here.
    ExecuteNestedScripts(list);
    WalkScript(list, [&](std::size_t& position, const TermView& term) {
        const std::int32_t typeIndex = term.TypeIndex;
        const ItemView item = ReadItem(list.Bytes, position);
        switch (item.Code) {
        case icNumber:
            AddParameter(Parameters, typeIndex, item.Number);
            position = item.End;
            break;
        case icFunction:
            // A parameter starts without a value on its left, hence the 0. Its typecast is applied
            // through AddParameter and not passed to the call.
            AddParameter(Parameters, typeIndex, EvaluateFunction(list, position, 0, 0));
            break;
        case icText: {
            constexpr std::size_t kMaxTextLength = 255;
            AddTextParameter(Parameters, typeIndex, item.Text.substr(0, kMaxTextLength));
            position = item.End;
            // Leaves before the sign is applied, as a text has no number to negate.
            return;
        }
        case icExpression:
            AddParameter(Parameters, typeIndex, CachedValue(item.Nested));
            position = item.End;
            break;
        case icParameters:
            RaiseInvalidScript();
        }
        if (term.Negative) {
            Parameters.back().Value = -Parameters.back().Value;
        }
    });
    // The walk used a position of its own, so the caller's is moved past the whole list in one
    // step.
    Position += list.Size;
}

} // namespace flowsizer
