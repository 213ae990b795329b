/*
 * Computes formulas with explicit stacks instead of recursion, so a long chain of cells doesn't
 * deepen the call stack. Loop steps the top frame, which stands for a cell, a defined name or a
 * node. A frame pushes a child it needs, counts its progress in stage, and is stepped again once
 * the child has left one operand. Finish ends a frame and replaces what it gathered with its
 * result. Values of formula cells stay in a results map that the runs of an Evaluator share until
 * Forget. Unknown stands for what isn't worked out, such as circles or external references.
 */
#include "office/workbook/formula/evaluator.h"

#include "office/workbook/formula/operations.h"

#include <optional>
#include <unordered_set>

namespace Office::Formula
{

namespace
{

using Type = Value::Type;

constexpr int kRowShift = 15;
constexpr int kSheetShift = 36;

// Packs the column into the low 15 bits, the row into the 21 above them and the sheet from bit 36,
// so keys differ as long as column and row fit. Sheet 1, row 2, column 3 gives 2^36 + 65536 + 3.
// The sheet goes through uint32_t so that a negative one isn't sign-extended to 64 bits.
uint64_t CellKey(int32_t sheet, Cell cell)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(sheet)) << kSheetShift) |
           (static_cast<uint64_t>(cell.row) << kRowShift) | static_cast<uint64_t>(cell.column);
}

// What a node gives: a value, or the cells it names where the caller takes references (SUM's arguments).
struct Operand
{
    Value value;
    int32_t sheet = -1;
    std::vector<Area> areas; // not empty for a reference
};

Operand OfValue(Value value)
{
    return {std::move(value), -1, {}};
}

// Drops the outer quotes and makes one quote of each doubled one: "a""b" becomes a"b.
std::string Unquote(std::string_view text)
{
    std::string result;
    for (size_t i = 1; i + 1 < text.size(); ++i)
    {
        result += text[i];
        if (text[i] == '"')
            ++i;
    }
    return result;
}

} // namespace

/// One run of evaluation: frames and operands on explicit stacks.
class Evaluator::Machine
{
public:
    Machine(const CellSource& source, std::unordered_map<uint64_t, Result>& results)
        : m_source(source), m_results(results)
    {
    }

    // A blank cell stays Empty here, where RunFormula turns an empty result into 0.
    Value RunCell(int32_t sheet, Cell cell)
    {
        PushCell(sheet, cell);
        Loop();
        return TakeResult();
    }

    Value RunFormula(const Formula& formula, int32_t sheet, Cell cell)
    {
        if (formula.Nodes().empty())
            return Value::OfUnknown();
        PushNode(formula, static_cast<uint32_t>(formula.Nodes().size() - 1), sheet, cell, false);
        Loop();
        Value value = TakeResult();
        return value.type == Type::Empty ? Value::OfNumber(0) : value;
    }

private:
    // One suspended piece of work. The formula and name pointers tell Loop which kind it is; both
    // are plain addresses, so the formulas must stay alive until the frame ends.
    struct Frame
    {
        const Formula* formula = nullptr; // null for a cell's frame
        const Formula* name = nullptr;    // set for a defined name's frame
        uint32_t node = 0;
        int32_t sheet = 0;
        Cell cell;
        // Set where the caller takes areas; parentheses, names and the chosen branch of IF pass it
        // on to their child.
        bool wantReference = false;
        // How far the frame has come: the number of children pushed so far, or 0 before and 1
        // after the only child.
        uint32_t stage = 0;
        size_t base = 0; // operands below this belong to other frames
    };

    void PushCell(int32_t sheet, Cell cell)
    {
        Frame frame;
        frame.sheet = sheet;
        frame.cell = cell;
        frame.base = m_operands.size();
        m_frames.push_back(frame);
    }

    void PushNode(const Formula& formula, uint32_t node, int32_t sheet, Cell cell, bool wantReference)
    {
        Frame frame;
        frame.formula = &formula;
        frame.node = node;
        frame.sheet = sheet;
        frame.cell = cell;
        frame.wantReference = wantReference;
        frame.base = m_operands.size();
        m_frames.push_back(frame);
    }

    void PushChild(const Frame& frame, uint32_t index, bool wantReference)
    {
        const Node& node = frame.formula->Nodes()[frame.node];
        const Node& child = frame.formula->Child(node, index);
        const auto childIndex = static_cast<uint32_t>(&child - frame.formula->Nodes().data());
        PushNode(*frame.formula, childIndex, frame.sheet, frame.cell, wantReference);
    }

    // Ends the frame on top, leaving one operand for its caller.
    void Finish(Operand operand)
    {
        // The operand came by value, so cutting the stack here can't destroy it, even when the
        // caller moved it from the top.
        m_operands.resize(m_frames.back().base);
        m_operands.push_back(std::move(operand));
        m_frames.pop_back();
    }

    void Finish(Value value) { Finish(OfValue(std::move(value))); }

    Value TakeResult()
    {
        Value value = std::move(m_operands.back().value);
        m_operands.clear();
        return value;
    }

    void Loop()
    {
        while (!m_frames.empty())
        {
            if (m_frames.back().name)
                StepName();
            else if (m_frames.back().formula)
                StepNode();
            else
                StepCell();
        }
    }

    // A formula cell takes two visits: the first pushes its formula, the second stores the value.
    // Cells without a formula finish at once and aren't kept in the results.
    void StepCell()
    {
        Frame& frame = m_frames.back();
        const uint64_t key = CellKey(frame.sheet, frame.cell);
        if (frame.stage == 1)
        {
            Value value = std::move(m_operands.back().value);
            // A formula that gives a blank, such as =B1 with B1 blank, counts as 0.
            if (value.type == Type::Empty)
                value = Value::OfNumber(0);
            m_results[key] = {true, value};
            Finish(std::move(value));
            return;
        }
        if (const auto found = m_results.find(key); found != m_results.end())
        {
            // A cell still being computed is part of a circle of references.
            Finish(found->second.done ? found->second.value : Value::OfUnknown());
            return;
        }
        CellSource::Content content = m_source.Read(frame.sheet, frame.cell);
        if (!content.formula)
        {
            Finish(std::move(content.value));
            return;
        }
        if (content.formula->Nodes().empty())
        {
            Finish(Value::OfUnknown());
            return;
        }
        // Marked as begun before its formula runs: if A1 needs B1 and B1 needs A1, the second
        // visit to A1 finds done false and gives Unknown.
        m_results[key] = {false, {}};
        frame.stage = 1;
        // A push can move m_frames and leave the reference dangling, so stage is set first and the
        // rest is copied.
        const Frame copy = frame;
        PushNode(*content.formula, static_cast<uint32_t>(content.formula->Nodes().size() - 1), copy.sheet, copy.cell,
                 false);
    }

    void StepNode()
    {
        Frame& frame = m_frames.back();
        const Node& node = frame.formula->Nodes()[frame.node];
        switch (node.kind)
        {
        case Node::Kind::Operand:
            StepOperand(frame, node);
            return;
        case Node::Kind::Missing:
            Finish(Value::OfNumber(0));
            return;
        case Node::Kind::Paren:
            // Passes on areas as well as values, so SUM((A1:A3)) still gets its cells.
            if (frame.stage++ == 0)
                PushChild(frame, 0, frame.wantReference);
            else
                Finish(std::move(m_operands.back()));
            return;
        case Node::Kind::Prefix:
        case Node::Kind::Postfix:
        case Node::Kind::Binary:
            StepOperator(frame, node);
            return;
        case Node::Kind::Union:
            StepUnion(frame);
            return;
        case Node::Kind::Function:
            StepFunction(frame, node);
            return;
        default:
            Finish(Value::OfUnknown()); // intersections and array constants
            return;
        }
    }

    void StepOperand(Frame& frame, const Node& node)
    {
        const Token& token = frame.formula->Tokens()[node.token];
        switch (token.kind)
        {
        case TokenKind::Number:
            Finish(Value::OfNumber(frame.formula->NumberOf(token)));
            return;
        case TokenKind::Text:
            Finish(Value::OfText(Unquote(frame.formula->TokenText(token))));
            return;
        case TokenKind::Boolean:
            Finish(Value::OfBoolean(token.code != 0));
            return;
        case TokenKind::Error:
            Finish(Value::OfError(static_cast<ErrorCode>(token.code)));
            return;
        case TokenKind::Reference:
            StepReference(frame, token);
            return;
        case TokenKind::Name:
            PushName(frame, token);
            return;
        default:
            Finish(Value::OfUnknown());
            return;
        }
    }

    // A defined name gives what its text gives, references included, so that SUM(Total) sums its cells.
    void PushName(Frame& frame, const Token& token)
    {
        const CellSource::Name name =
            m_source.FindName(frame.sheet, frame.formula->SheetOf(token), frame.formula->TokenText(token));
        // A name known to be missing gives the error #NAME?; whatever else stands in the way gives
        // Unknown.
        if (name.found == CellSource::Name::Found::Missing)
        {
            Finish(Value::OfError(ErrorCode::Name));
            return;
        }
        if (name.found == CellSource::Name::Found::NotKnown || !name.formula || name.formula->Nodes().empty() ||
            token.sheet == kDeletedSheet || frame.formula->IsExternal(token) || m_activeNames.contains(name.formula))
        {
            Finish(Value::OfUnknown()); // a name defined by itself is a circle, like a cell's
            return;
        }
        // The name's frame takes the place of the operand's, with the same base and wantReference,
        // but resolves references on the sheet that the name gives.
        Frame named = frame;
        m_frames.pop_back();
        named.name = name.formula;
        named.formula = nullptr;
        named.sheet = name.sheet;
        named.stage = 0;
        m_frames.push_back(named);
    }

    void StepName()
    {
        Frame& frame = m_frames.back();
        // On the second visit the name leaves the active set, so using it twice side by side, as
        // in Rate+Rate, isn't taken for a circle.
        if (frame.stage == 1)
        {
            m_activeNames.erase(frame.name);
            Finish(std::move(m_operands.back()));
            return;
        }
        frame.stage = 1;
        m_activeNames.insert(frame.name);
        const Frame copy = frame;
        PushNode(*copy.name, static_cast<uint32_t>(copy.name->Nodes().size() - 1), copy.sheet, copy.cell,
                 copy.wantReference);
    }

    void StepReference(Frame& frame, const Token& token)
    {
        if (frame.stage == 1)
        {
            Finish(std::move(m_operands.back()));
            return;
        }
        if (token.reference.Has(Reference::kDeleted) || token.sheet == kDeletedSheet)
        {
            Finish(Value::OfError(ErrorCode::Reference));
            return;
        }
        if (frame.formula->IsExternal(token))
        {
            Finish(Value::OfUnknown());
            return;
        }
        // A reference without a sheet name belongs to the frame's sheet, which inside a defined
        // name is the one FindName gave.
        const int32_t sheet = token.sheet == kNoSheet ? frame.sheet : m_source.FindSheet(frame.formula->SheetOf(token));
        if (sheet < 0)
        {
            Finish(Value::OfUnknown()); // a sheet that the workbook doesn't have: Excel would look for a file
            return;
        }
        const Area& area = token.reference.area;
        // Hands over the area unread, even for a single cell; the caller decides which cells to
        // compute.
        if (frame.wantReference)
        {
            Finish(Operand{{}, sheet, {area}});
            return;
        }
        if (area.firstRow != area.lastRow || area.firstColumn != area.lastColumn)
        {
            Finish(Value::OfUnknown()); // a range as a value depends on how Excel spills or intersects it
            return;
        }
        frame.stage = 1;
        PushCell(sheet, {area.firstRow, area.firstColumn});
    }

    // Computes one operand per visit, left first, so that they lie in order from base, and then
    // applies the operator to them.
    void StepOperator(Frame& frame, const Node& node)
    {
        const Token& token = frame.formula->Tokens()[node.token];
        const auto op = static_cast<Operator>(token.code);
        if (node.kind == Node::Kind::Binary && op == Operator::Range)
        {
            Finish(Value::OfUnknown());
            return;
        }
        if (frame.stage < node.childCount)
        {
            const uint32_t index = frame.stage++;
            PushChild(frame, index, false);
            return;
        }
        const Operand* operands = m_operands.data() + frame.base;
        if (node.kind == Node::Kind::Prefix)
            Finish(ApplyPrefix(op, operands[0].value));
        else if (node.kind == Node::Kind::Postfix)
            Finish(ApplyPercent(operands[0].value));
        else
            Finish(ApplyBinary(op, operands[0].value, operands[1].value));
    }

    // Joins the areas of both sides into one operand, so SUM((A1:A2,C1)) adds three cells and a
    // cell written twice counts twice. Both sides must be references on the same sheet, as an
    // operand holds one sheet for all its areas.
    void StepUnion(Frame& frame)
    {
        if (!frame.wantReference)
        {
            Finish(Value::OfUnknown());
            return;
        }
        if (frame.stage < 2)
        {
            const uint32_t index = frame.stage++;
            PushChild(frame, index, true);
            return;
        }
        Operand& left = m_operands[frame.base];
        Operand& right = m_operands[frame.base + 1];
        if (left.areas.empty() || right.areas.empty() || left.sheet != right.sheet)
        {
            Finish(Value::OfUnknown());
            return;
        }
        Operand joined = std::move(left);
        joined.areas.insert(joined.areas.end(), right.areas.begin(), right.areas.end());
        Finish(std::move(joined));
    }

    // Functions without a step of their own get their arguments computed first, as values, one per
    // visit. Other is turned away before that, so its arguments are never computed.
    void StepFunction(Frame& frame, const Node& node)
    {
        const Function function = FindFunction(frame.formula->TokenText(frame.formula->Tokens()[node.token]));
        switch (function)
        {
        case Function::Other:
            Finish(Value::OfUnknown());
            return;
        case Function::If:
            StepIf(frame, node);
            return;
        case Function::Sum:
            StepSum(frame, node);
            return;
        default:
            break;
        }
        if (frame.stage < node.childCount)
        {
            const uint32_t index = frame.stage++;
            PushChild(frame, index, false);
            return;
        }
        std::vector<Value> arguments;
        arguments.reserve(node.childCount);
        for (size_t i = frame.base; i < m_operands.size(); ++i)
            arguments.push_back(std::move(m_operands[i].value));
        Finish(ApplyFunction(function, arguments.data(), arguments.size()));
    }

    // Only the branch that the condition chooses is computed.
    void StepIf(Frame& frame, const Node& node)
    {
        constexpr uint32_t kFewest = 2;
        constexpr uint32_t kMost = 3;
        if (node.childCount < kFewest || node.childCount > kMost)
        {
            Finish(Value::OfUnknown());
            return;
        }
        switch (frame.stage)
        {
        case 0:
            frame.stage = 1;
            PushChild(frame, 0, false);
            return;
        case 1: {
            // What doesn't turn into a truth value, such as an error, becomes the result of the
            // IF, and neither branch runs.
            const Value condition = ToCondition(m_operands.back().value);
            if (condition.type != Type::Boolean)
            {
                Finish(condition);
                return;
            }
            // Child 0 is the condition. With two children and a false condition, branch is 2 and
            // there is no such child: IF(A1>5,1) gives FALSE.
            const uint32_t branch = condition.boolean ? 1 : 2;
            if (branch >= node.childCount)
            {
                Finish(Value::OfBoolean(false));
                return;
            }
            frame.stage = 2;
            const Frame copy = frame;
            // The condition is dropped so that the branch's operand takes its place at base.
            m_operands.resize(copy.base);
            PushChild(copy, branch, copy.wantReference);
            return;
        }
        default:
            Finish(std::move(m_operands.back()));
            return;
        }
    }

    // Arguments first; then the formula cells of the ranges that aren't computed yet; then the total.
    void StepSum(Frame& frame, const Node& node)
    {
        // Arguments are asked for as references, so a range arrives as an area with its cells
        // still unread.
        if (frame.stage < node.childCount)
        {
            const uint32_t index = frame.stage++;
            PushChild(frame, index, true);
            return;
        }
        const size_t arguments = frame.base + node.childCount;
        // With two arguments the stages are 0 and 1 for the arguments, 2 for pushing the cells and
        // 3 for the total.
        if (frame.stage == node.childCount)
        {
            frame.stage++;
            const Frame copy = frame;
            for (size_t i = copy.base; i < arguments; ++i)
            {
                const Operand& operand = m_operands[i];
                for (const Area& area : operand.areas)
                {
                    m_source.ForEach(operand.sheet, area, [&](Cell cell, const CellSource::Content& content) {
                        // A cell that is done or still being computed has an entry already and
                        // isn't pushed; Total reads that entry. Overlapping ranges can push a cell
                        // twice, and the second visit then takes the stored value.
                        if (content.formula && !m_results.contains(CellKey(operand.sheet, cell)))
                            PushCell(operand.sheet, cell);
                    });
                }
            }
            return;
        }
        m_operands.resize(arguments); // the values of the cells just computed are in the results
        Finish(Total(frame.base, arguments));
    }

    Value Total(size_t first, size_t end)
    {
        double total = 0;
        std::optional<ErrorCode> error;
        bool unknown = false;
        bool mixedErrors = false;
        auto add = [&](const Value& value, bool fromCell) {
            // Arguments are converted, but cells are taken as they are, so a text, truth value or
            // blank in a cell matches no branch below and adds nothing. SUM(A1) counts as a cell,
            // since its operand has an area.
            const Value number = fromCell ? value : ToNumber(value);
            if (number.type == Type::Number)
                total += number.number;
            else if (number.type == Type::Unknown)
                unknown = true;
            else if (number.type == Type::Error)
            {
                // Two equal errors still give that error; two that differ, such as #N/A and
                // #DIV/0!, make the total Unknown.
                mixedErrors = mixedErrors || (error && *error != number.error);
                error = number.error;
            }
        };
        for (size_t i = first; i < end; ++i)
        {
            const Operand& operand = m_operands[i];
            if (operand.areas.empty())
            {
                if (operand.value.type == Type::Error && !unknown && !error)
                    return operand.value; // an argument's error comes before the cells after it
                add(operand.value, false);
                continue;
            }
            for (const Area& area : operand.areas)
            {
                m_source.ForEach(operand.sheet, area, [&](Cell cell, const CellSource::Content& content) {
                    if (!content.formula)
                    {
                        add(content.value, true);
                        return;
                    }
                    // No finished result means, for example, a circle that runs through this sum.
                    const auto found = m_results.find(CellKey(operand.sheet, cell));
                    if (found == m_results.end() || !found->second.done)
                        unknown = true;
                    else
                        add(found->second.value, true);
                });
            }
        }
        // Excel reports the first error in its order of the cells; when the errors differ we can't say which.
        if (unknown || mixedErrors)
            return Value::OfUnknown();
        if (error)
            return Value::OfError(*error);
        return NumberResult(total);
    }

    const CellSource& m_source;
    std::unordered_map<uint64_t, Result>& m_results;
    std::vector<Frame> m_frames;
    std::vector<Operand> m_operands;
    // The names being computed now; PushName gives Unknown for one that is already in here.
    std::unordered_set<const Formula*> m_activeNames;
};

Evaluator::Evaluator(const CellSource& source) : m_source(source) {}

Evaluator::~Evaluator() = default;

// Each call gets fresh stacks but shares m_results, so cells that an earlier call computed aren't
// computed again.
Value Evaluator::Evaluate(int32_t sheet, Cell cell)
{
    return Machine(m_source, m_results).RunCell(sheet, cell);
}

Value Evaluator::Evaluate(const Formula& formula, int32_t sheet, Cell cell)
{
    return Machine(m_source, m_results).RunFormula(formula, sheet, cell);
}

// Needed once the source's formulas or values change, since a stored result is returned without
// reading the cell again.
void Evaluator::Forget()
{
    m_results.clear();
}

} // namespace Office::Formula
