#pragma once

#include "office/workbook/formula/value.h"

#include <functional>
#include <unordered_map>

namespace Office::Formula
{

/// What evaluation needs of a workbook. Sheets are numbered by the workbook.
class CellSource
{
public:
    struct Content
    {
        Value value;                      ///< a constant, or Empty
        const Formula* formula = nullptr; ///< set for a formula cell, whose value is then computed
    };

    /// A defined name as a formula sees it.
    struct Name
    {
        enum class Found : uint8_t
        {
            NotKnown, ///< the workbook doesn't say: the formula's value is Unknown
            Missing,  ///< there is no such name: #NAME?
            Defined,
        };
        Found found = Found::NotKnown;
        const Formula* formula = nullptr; ///< its text, for Defined
        int32_t sheet = -1;               ///< the sheet its references without a sheet name point to
    };

    virtual ~CellSource() = default;
    /// The sheet of that name, or -1.
    virtual int32_t FindSheet(std::string_view name) const = 0;
    virtual Content Read(int32_t sheet, Cell cell) const = 0;
    /// Calls `visit` for each cell of the area that holds a value or a formula, in any order.
    virtual void ForEach(int32_t sheet, const Area& area,
                         const std::function<void(Cell, const Content&)>& visit) const = 0;
    /// The name as a formula on `fromSheet` sees it: that sheet's own name first, then the workbook's. With a
    /// `qualifier` ("Sheet2!Rate") only that sheet's own.
    virtual Name FindName(int32_t /*fromSheet*/, std::string_view /*qualifier*/, std::string_view /*name*/) const
    {
        return {};
    }
};

/// Computes formulas when their values are asked for, and keeps the results until `Forget`. Evaluation keeps its
/// own stack, so a chain of any length of cells that refer to each other can't overflow the machine's stack.
class Evaluator
{
public:
    explicit Evaluator(const CellSource& source);
    ~Evaluator();

    /// The value of a cell: its constant, or what its formula gives (an empty result reads 0).
    Value Evaluate(int32_t sheet, Cell cell);
    /// What a formula would give in that cell.
    Value Evaluate(const Formula& formula, int32_t sheet, Cell cell);
    /// Drops the results, as after any change to the workbook.
    void Forget();

private:
    class Machine;
    struct Result
    {
        bool done = false;
        Value value;
    };

    const CellSource& m_source;
    std::unordered_map<uint64_t, Result> m_results;
};

} // namespace Office::Formula
