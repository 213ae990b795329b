/*
 * Turns a formula's text into a Formula that holds its tokens and an expression tree. Parse checks
 * length and the leading "=", lets the Tokenizer fill the token list, then has the Parser walk
 * that list once. The walk alternates between expecting an operand and expecting an operator;
 * finished nodes wait on one stack, operators and open brackets on another. An operator is applied
 * when one that binds no tighter, a comma, a closing parenthesis or the end arrives. Nodes refer
 * to tokens by index, so the token list must not change in length or order. Every syntax error
 * leaves as a FormulaError with a position.
 */
#include "office/workbook/formula/formula.h"
#include "office/workbook/formula/tokenizer.h"

namespace Office::Formula
{

namespace
{

// Higher binds tighter. Every binary operator of Excel groups from the left, "^" too.
constexpr int kRangePrecedence = 80;
constexpr int kIntersectPrecedence = 70;
constexpr int kUnionPrecedence = 60;
// Above percent and power, so the sign is applied first: -2^2 is (-2)^2 = 4, and -5% is (-5)%.
constexpr int kPrefixPrecedence = 50;
constexpr int kPercentPrecedence = 40;
constexpr int kPowerPrecedence = 30;
constexpr int kProductPrecedence = 20;
constexpr int kSumPrecedence = 10;
constexpr int kConcatenatePrecedence = 5;
constexpr int kComparePrecedence = 1;

int BinaryPrecedence(Operator op)
{
    switch (op)
    {
    case Operator::Range:
        return kRangePrecedence;
    case Operator::Power:
        return kPowerPrecedence;
    case Operator::Multiply:
    case Operator::Divide:
        return kProductPrecedence;
    case Operator::Add:
    case Operator::Subtract:
        return kSumPrecedence;
    case Operator::Concatenate:
        return kConcatenatePrecedence;
    case Operator::Percent:
        return kPercentPrecedence;
    default:
        return kComparePrecedence;
    }
}

// Counts the UTF-16 units of UTF-8 text without decoding it. Continuation bytes add nothing, a
// lead byte adds one unit, and the lead of a four-byte character adds two, for its surrogate pair.
size_t Utf16Length(std::string_view text)
{
    size_t units = 0;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        constexpr unsigned char kContinuationMask = 0xC0;
        constexpr unsigned char kContinuation = 0x80;
        constexpr unsigned char kFourByteLead = 0xF0;
        if ((byte & kContinuationMask) != kContinuation)
            units += byte >= kFourByteLead ? 2 : 1;
    }
    return units;
}

// Shrinks only when more than a quarter plus one would lie idle, as shrinking may copy the items:
// 100 items keep a capacity of up to 126.
template <typename T>
void ShrinkToFit(std::vector<T>& items)
{
    constexpr size_t kSlack = 4;
    if (items.capacity() > items.size() + items.size() / kSlack + 1)
        items.shrink_to_fit();
}

} // namespace

/// Builds the expression of a formula's tokens by operator precedence, with explicit stacks, so that deep nesting
/// can't exhaust the machine's stack.
class Parser
{
public:
    Parser(Formula& formula, const ParseOptions& options) : m_formula(formula), m_options(options) {}

    void Run()
    {
        auto& tokens = m_formula.m_tokens;
        for (uint32_t i = 0; i < tokens.size(); ++i)
            Step(i);
        // This also catches an array constant that is never closed, because m_expectOperand stays
        // true until its closing brace.
        if (m_expectOperand)
            Fail("the formula ends where a value is due", tokens.empty() ? 1 : tokens.back().sourceOffset);
        while (!m_operators.empty())
        {
            // Must come before Reduce, which would take an open bracket for an operator with two
            // operands.
            if (m_operators.back().kind == Node::Kind::Paren || m_operators.back().kind == Node::Kind::Function)
                Fail("a parenthesis that is never closed", tokens[m_operators.back().token].sourceOffset);
            Reduce();
        }
        if (m_operands.size() != 1)
            Fail("the formula is not one expression", 1);
        // Each reduction adds its node last, so the root is the last node; Formula::Root relies on that.
        if (m_operands.back() != m_formula.m_nodes.size() - 1)
            Fail("the formula is not one expression", 1);
    }

private:
    // An operator that waits for its right operand, or a bracket that waits for its close. The
    // precedence of a bracket is 0 and isn't compared, since ReduceDownTo stops at brackets first.
    struct Pending
    {
        Node::Kind kind;
        uint32_t token;
        int precedence;
        uint32_t arguments = 0; // completed arguments of a function
    };

    [[noreturn]] void Fail(const std::string& message, size_t position) const
    {
        throw FormulaError(FormulaError::Kind::Invalid, message, position);
    }

    const Token& TokenAt(uint32_t index) const { return m_formula.m_tokens[index]; }

    // Moves the top childCount operands into m_children, where they form one contiguous run in
    // source order, and returns the new node's index. The caller pushes that index as an operand.
    // There must be at least childCount operands on the stack. Children always have lower indexes
    // than their parent.
    uint32_t AddNode(Node::Kind kind, uint32_t token, uint32_t childCount)
    {
        auto& nodes = m_formula.m_nodes;
        Node node;
        node.kind = kind;
        node.token = token;
        node.firstChild = static_cast<uint32_t>(m_formula.m_children.size());
        node.childCount = childCount;
        m_formula.m_children.insert(m_formula.m_children.end(), m_operands.end() - childCount, m_operands.end());
        m_operands.resize(m_operands.size() - childCount);
        nodes.push_back(node);
        return static_cast<uint32_t>(nodes.size() - 1);
    }

    void PushOperand(Node::Kind kind, uint32_t token) { m_operands.push_back(AddNode(kind, token, 0)); }

    // Looks at the top count operands, the rightmost first. Plain values, arrays and missing
    // arguments are refused, so 1:A2 fails. A function call or a parenthesis passes without a look
    // at what it yields, and so does an error constant such as #REF!.
    void CheckReferenceOperands(uint32_t count, uint32_t token) const
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            const Node& node = m_formula.m_nodes[m_operands[m_operands.size() - 1 - i]];
            const TokenKind kind = TokenAt(node.token).kind;
            if (node.kind == Node::Kind::Array || node.kind == Node::Kind::Missing ||
                (node.kind == Node::Kind::Operand && kind != TokenKind::Reference && kind != TokenKind::Name &&
                 kind != TokenKind::Error))
                Fail("a reference operator between values", TokenAt(token).sourceOffset);
        }
    }

    // Applies the operator on top of the stack to its operands.
    void Reduce()
    {
        const Pending pending = m_operators.back();
        m_operators.pop_back();
        const uint32_t count = pending.kind == Node::Kind::Prefix ? 1 : 2;
        // Has to precede the reference check, which indexes back from the top of the operand
        // stack.
        if (m_operands.size() < count)
            Fail("an operator without its operands", TokenAt(pending.token).sourceOffset);
        const bool referenceOperator = pending.kind == Node::Kind::Intersect || pending.kind == Node::Kind::Union ||
                                       (pending.kind == Node::Kind::Binary &&
                                        TokenAt(pending.token).code == static_cast<uint8_t>(Operator::Range));
        // Done while the operands are still on the stack: AddNode takes them off.
        if (referenceOperator)
            CheckReferenceOperands(count, pending.token);
        m_operands.push_back(AddNode(pending.kind, pending.token, count));
    }

    bool IsOpen(Node::Kind kind) const { return kind == Node::Kind::Paren || kind == Node::Kind::Function; }

    void ReduceDownTo(int precedence)
    {
        // Equal precedence reduces too, which is what groups from the left: at the second "^" of
        // 2^3^2 the first is applied, giving 8^2 = 64. With precedence 0 everything back to the
        // nearest open bracket is applied.
        while (!m_operators.empty() && !IsOpen(m_operators.back().kind) && m_operators.back().precedence >= precedence)
            Reduce();
    }

    void PushBinary(Node::Kind kind, uint32_t token, int precedence)
    {
        ReduceDownTo(precedence);
        m_operators.push_back({kind, token, precedence});
        m_expectOperand = true;
    }

    bool StartsReference(const Token& token) const
    {
        return token.kind == TokenKind::Reference || token.kind == TokenKind::Name ||
               token.kind == TokenKind::Function || token.kind == TokenKind::Open;
    }

    void Step(uint32_t index)
    {
        Token& token = m_formula.m_tokens[index];
        if (m_arrayOpen)
        {
            ArrayStep(index);
            return;
        }
        // Intersection has no token of its own, only the space before its right operand. In "A1:B2
        // B1:C3" the token B1 comes where an operator is due, so the intersection is pushed with
        // B1's index, and B1 is then handled as an operand. A space before anything that can't
        // start a reference means nothing.
        if (!m_expectOperand && token.spaceLength > 0 && StartsReference(token))
            PushBinary(Node::Kind::Intersect, index, kIntersectPrecedence);
        if (m_expectOperand)
            OperandStep(index, token);
        else
            OperatorStep(index, token);
    }

    void OperandStep(uint32_t index, Token& token)
    {
        switch (token.kind)
        {
        case TokenKind::Number:
        case TokenKind::Text:
        case TokenKind::Boolean:
        case TokenKind::Error:
        case TokenKind::Reference:
        case TokenKind::Name:
            PushOperand(Node::Kind::Operand, index);
            m_expectOperand = false;
            return;
        case TokenKind::Function:
            // The function token acts as the opening bracket too. m_afterOpen notes that nothing
            // has followed it yet, which tells PI() from a call whose last argument is left out.
            m_operators.push_back({Node::Kind::Function, index, 0});
            m_afterOpen = true;
            return;
        case TokenKind::Open:
            m_operators.push_back({Node::Kind::Paren, index, 0});
            m_afterOpen = false;
            return;
        case TokenKind::ArrayOpen:
            m_arrayOpen = true;
            m_arrayStart = index;
            m_arrayColumns = 0;
            m_arrayRowLength = 0;
            m_arrayWantElement = true;
            return;
        case TokenKind::Operator:
            if (token.code == static_cast<uint8_t>(Operator::Add) ||
                token.code == static_cast<uint8_t>(Operator::Subtract))
            {
                // Marks the sign apart from a binary operator with the same code. It is pushed
                // without reducing: in 2^-3 the "^" still lacks its right operand and must wait.
                token.unary = true;
                m_afterOpen = false;
                m_operators.push_back({Node::Kind::Prefix, index, kPrefixPrecedence});
                return;
            }
            break;
        case TokenKind::Separator:
        case TokenKind::Close:
            if (InFunction())
            {
                // An argument left out: SUM(,A8), IF(A1,,2). A function called without arguments, PI(), has none.
                const bool noArguments = token.kind == TokenKind::Close && m_afterOpen;
                if (!noArguments)
                    PushOperand(Node::Kind::Missing, index);
                m_expectOperand = false;
                // With the gap filled, the comma or parenthesis is handled as after any other
                // operand. In IF(A1,,2) the second comma adds a Missing node, and the call ends up
                // with three children.
                OperatorStep(index, token);
                return;
            }
            break;
        default:
            break;
        }
        Fail("a value is due here", token.sourceOffset);
    }

    // Only the innermost open bracket decides. In SUM((A1,B1)) the comma lies directly inside a
    // plain parenthesis, so it is a union and SUM gets one argument.
    bool InFunction() const
    {
        for (auto it = m_operators.rbegin(); it != m_operators.rend(); ++it)
        {
            if (IsOpen(it->kind))
                return it->kind == Node::Kind::Function;
        }
        return false;
    }

    bool InParentheses() const
    {
        for (auto it = m_operators.rbegin(); it != m_operators.rend(); ++it)
        {
            if (IsOpen(it->kind))
                return true;
        }
        return false;
    }

    void OperatorStep(uint32_t index, Token& token)
    {
        m_afterOpen = false;
        switch (token.kind)
        {
        case TokenKind::Operator: {
            const auto op = static_cast<Operator>(token.code);
            if (op == Operator::Percent)
            {
                // Percent follows its operand, so it is applied at once and never waits on the
                // stack. In 2^3% the "^" binds less tightly and stays pending, which makes it
                // 2^(3%).
                ReduceDownTo(kPercentPrecedence);
                m_operands.push_back(AddNode(Node::Kind::Postfix, index, 1));
                return;
            }
            PushBinary(Node::Kind::Binary, index, BinaryPrecedence(op));
            return;
        }
        case TokenKind::Separator:
            if (InFunction())
            {
                // InFunction has made sure that the nearest open bracket is a function, so this
                // stops there and back() is its entry.
                ReduceDownTo(0);
                ++m_operators.back().arguments;
                m_expectOperand = true;
                return;
            }
            if (InParentheses() || m_options.topLevelUnion)
            {
                PushBinary(Node::Kind::Union, index, kUnionPrecedence);
                return;
            }
            Fail("a comma outside parentheses", token.sourceOffset);
        case TokenKind::Close: {
            // Ends the last expression inside the parenthesis and leaves the opening bracket on
            // top, if there is one.
            ReduceDownTo(0);
            if (m_operators.empty())
                Fail("a closing parenthesis without its opening one", token.sourceOffset);
            const Pending open = m_operators.back();
            m_operators.pop_back();
            if (open.kind == Node::Kind::Function)
            {
                // Commas counted the arguments before them, so the last one adds 1. Only a
                // parenthesis directly after the function token means no arguments, the same case
                // in which OperandStep adds no Missing node.
                const bool noArguments = TokenAt(index - 1).kind == TokenKind::Function;
                m_operands.push_back(AddNode(Node::Kind::Function, open.token, noArguments ? 0 : open.arguments + 1));
            }
            else
                m_operands.push_back(AddNode(Node::Kind::Paren, open.token, 1));
            m_expectOperand = false;
            return;
        }
        default:
            Fail("an operator is due here", token.sourceOffset);
        }
    }

    // Array constants hold numbers, texts, booleans and errors, in rows of equal length.
    void ArrayStep(uint32_t index)
    {
        Token& token = m_formula.m_tokens[index];
        if (m_arrayWantElement)
        {
            // One sign is allowed, and only before a number: {-1} is fine, while {--1} and {-TRUE}
            // fail. Signs make no nodes here, just the mark on the token.
            if (token.kind == TokenKind::Operator && !m_arraySign &&
                (token.code == static_cast<uint8_t>(Operator::Subtract) ||
                 token.code == static_cast<uint8_t>(Operator::Add)))
            {
                token.unary = true;
                m_arraySign = true;
                return;
            }
            const bool constant = token.kind == TokenKind::Number ||
                                  (!m_arraySign && (token.kind == TokenKind::Text || token.kind == TokenKind::Boolean ||
                                                    token.kind == TokenKind::Error));
            if (!constant)
                Fail("an array constant holds only constants", token.sourceOffset);
            m_arraySign = false;
            m_arrayWantElement = false;
            ++m_arrayRowLength;
            return;
        }
        switch (token.kind)
        {
        case TokenKind::Separator:
            m_arrayWantElement = true;
            return;
        case TokenKind::ArrayRow:
        case TokenKind::ArrayClose:
            // Zero columns means that no row has ended yet. A row ends only after an element, so
            // its length is never 0. In {1,2;3} the first row sets 2 and the closing brace finds
            // 1, which fails.
            if (m_arrayColumns != 0 && m_arrayColumns != m_arrayRowLength)
                Fail("the rows of an array constant differ in length", token.sourceOffset);
            m_arrayColumns = m_arrayRowLength;
            m_arrayRowLength = 0;
            m_arrayWantElement = true;
            if (token.kind == TokenKind::ArrayClose)
            {
                m_arrayOpen = false;
                // The whole array becomes one leaf node that points at its opening brace. The
                // elements have no nodes and stay in the tokens that follow.
                PushOperand(Node::Kind::Array, m_arrayStart);
                m_expectOperand = false;
            }
            return;
        default:
            Fail("an array constant holds only constants", token.sourceOffset);
        }
    }

    Formula& m_formula;
    const ParseOptions& m_options;
    std::vector<uint32_t> m_operands;
    std::vector<Pending> m_operators;
    bool m_expectOperand = true;
    bool m_afterOpen = false;
    bool m_arrayOpen = false;
    bool m_arrayWantElement = false;
    bool m_arraySign = false;
    uint32_t m_arrayStart = 0;
    uint32_t m_arrayColumns = 0;
    uint32_t m_arrayRowLength = 0;
};

Formula Formula::Parse(std::string_view text, const ParseOptions& options)
{
    // No character takes more than three bytes for one UTF-16 unit; more bytes are no text of Excel's.
    constexpr size_t kMostBytesPerUnit = 3;
    // The byte count is compared first, so a huge text is refused without being scanned.
    if (text.size() > kMaxFormulaLength * kMostBytesPerUnit || Utf16Length(text) > kMaxFormulaLength)
        throw FormulaError(FormulaError::Kind::TooLong, "the formula is longer than Excel takes", kMaxFormulaLength);
    if (text.empty() || text.front() != '=')
        throw FormulaError(FormulaError::Kind::Invalid, "a formula starts with \"=\"", 0);
    Formula formula;
    constexpr size_t kCharactersPerToken = 3;
    formula.m_tokens.reserve(text.size() / kCharactersPerToken + 1);
    // The Tokenizer must finish before the Parser starts, since the Parser reads the tokens by
    // index from the formula.
    Tokenizer(text, options, formula).Run();
    Parser(formula, options).Run();
    // A workbook holds many formulas for long: what they don't use goes back.
    ShrinkToFit(formula.m_tokens);
    ShrinkToFit(formula.m_nodes);
    ShrinkToFit(formula.m_children);
    return formula;
}

} // namespace Office::Formula
