#include "include/platform/com/dispatch_call.h"
#include "include/platform/com/dispatch_object.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr CLSID kLedgerClass = Com::Guid("6A0B1D2E-3F40-4A5B-8C6D-7E8F90A1B2C3");
constexpr DISPID kName = 1;
constexpr DISPID kWidth = 2;
constexpr DISPID kAdd = 3;
constexpr DISPID kCell = 4;
constexpr DISPID kFail = 5;
constexpr DISPID kParent = 6;
constexpr DISPID kVisible = 7;
constexpr DISPID kSwap = 8;
constexpr DISPID kCrash = 9;
constexpr DISPID kSameName = 10;
constexpr DISPID kUnknownMember = 99;

// A small automation object with members of each kind.
class Ledger : public Com::DispatchObject<Ledger>
{
public:
    static const Com::DispatchTable<Ledger>& Table();

    std::string Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    double Width() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Add(first, [second]) adds its arguments.
    int32_t Add(int32_t first, std::optional<int32_t> second) { return first + second.value_or(0); }

    // Cell(row, column): a property with index arguments.
    std::u16string Cell(int32_t row, const VARIANT& column) const
    {
        const std::string text =
            "R" + std::to_string(row) + (IsMissing(column) ? "" : "C" + Com::ValueAs<std::string>(column));
        return std::u16string(text.begin(), text.end());
    }

    void Fail(int32_t code) { throw _com_error(code, u"The sheet is protected."); }
    void Crash() { throw 1; }

    // Whether another ledger has this one's name.
    bool SameName(Ledger* other) const { return other->m_name == m_name; }
    int32_t Row() const { return 1; }

    IDispatchPtr Parent() { return IDispatchPtr(this); }

    // Swap(a) puts 7 into the caller's variant.
    void Swap(VARIANT* value)
    {
        VariantClear(value);
        value->vt = VT_I4;
        value->lVal = 7;
    }

private:
    std::string m_name = "Sheet1";
    double m_width = 8.43;
    bool m_visible = true;
};

} // namespace

namespace
{

const Com::DispatchTable<Ledger>& Ledger::Table()
{
    static const Com::DispatchTable<Ledger> table{
        {"Ledger", &kLedgerClass},
        Com::Property<&Ledger::Name, &Ledger::SetName>(kName, "Name"),
        Com::Property<&Ledger::Width, &Ledger::SetWidth>(kWidth, "ColumnWidth"),
        Com::Method<&Ledger::Add>(kAdd, "Add"),
        Com::Getter<&Ledger::Cell>(kCell, "Cell"),
        Com::Method<&Ledger::Fail>(kFail, "Fail"),
        Com::Getter<&Ledger::Parent>(kParent, "Parent"),
        Com::Property<&Ledger::Visible, &Ledger::SetVisible>(kVisible, "Visible"),
        Com::Method<&Ledger::Swap>(kSwap, "Swap"),
        Com::Method<&Ledger::Crash>(kCrash, "Crash"),
        Com::Method<&Ledger::SameName>(kSameName, "SameName"),
    };
    return table;
}

TEST(DispatchObject, TypedCallsReachTheMembers)
{
    const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
    EXPECT_EQ(Dispatch::Get<std::string>(ledger, kName), "Sheet1");
    Dispatch::Put(ledger, kName, "Summary");
    EXPECT_EQ(ledger->Name(), "Summary");
    EXPECT_EQ(Dispatch::Call<int32_t>(ledger, kAdd, 2, 3), 5);
    EXPECT_EQ(Dispatch::Call<int32_t>(ledger, kAdd, 2, Dispatch::Missing), 2);
    EXPECT_EQ(Dispatch::Call<int32_t>(ledger, kAdd, 2), 2);
    EXPECT_EQ(Dispatch::Get<std::u16string>(ledger, kCell, 3, 4), u"R3C4");
    EXPECT_EQ(Dispatch::Get<std::u16string>(ledger, kCell, 3), u"R3");
}

} // namespace

namespace
{

// Calls the object's Invoke directly, as a late-bound caller does, and answers the result code.
struct RawCall
{
    HRESULT result;
    UINT argumentError;
    _variant_t value;
};

RawCall Invoke(IDispatch* object, DISPID id, WORD flags, std::vector<_variant_t> argumentsLastFirst)
{
    RawCall call{S_OK, 0xFFFF, {}};
    DISPPARAMS parameters{argumentsLastFirst.data(), nullptr, static_cast<UINT>(argumentsLastFirst.size()), 0};
    DISPID named = DISPID_PROPERTYPUT;
    if (flags & DISPATCH_PROPERTYPUT)
    {
        parameters.rgdispidNamedArgs = &named;
        parameters.cNamedArgs = 1;
    }
    call.result = object->Invoke(id, IID_NULL, 0, flags, &parameters, &call.value, nullptr, &call.argumentError);
    return call;
}

TEST(DispatchObject, ArgumentsAreCoercedAsAutomationDoes)
{
    const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
    Dispatch::Put(ledger, kWidth, "13.71");
    EXPECT_DOUBLE_EQ(ledger->Width(), 13.71);
    Dispatch::Put(ledger, kVisible, static_cast<SHORT>(0));
    EXPECT_FALSE(ledger->Visible());
    Dispatch::Put(ledger, kVisible, static_cast<SHORT>(-1));
    EXPECT_TRUE(ledger->Visible());
    EXPECT_EQ(Dispatch::Call<int32_t>(ledger, kAdd, 2.5, "3"), 5);

    LONG byReference = 40;
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &byReference;
    EXPECT_EQ(Dispatch::Call<int32_t>(ledger, kAdd, _variant_t(reference), 2), 42);

    _variant_t out(1);
    Dispatch::Call(ledger, kSwap, &out);
    EXPECT_EQ(static_cast<LONG>(out), 7);
}

TEST(DispatchObject, FailuresAnswerTheirCodes)
{
    const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
    struct Case
    {
        DISPID id;
        WORD flags;
        std::vector<_variant_t> arguments;
        HRESULT expected;
        UINT argumentError;
    };
    const Case cases[] = {
        {kUnknownMember, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND, 0xFFFF},
        {kAdd, DISPATCH_PROPERTYPUT, {1}, DISP_E_MEMBERNOTFOUND, 0xFFFF},
        {kWidth, DISPATCH_PROPERTYPUT, {}, DISP_E_BADPARAMCOUNT, 0xFFFF},
        {kWidth, DISPATCH_PROPERTYPUT, {_variant_t("wide")}, DISP_E_TYPEMISMATCH, 0},
        {kParent, DISPATCH_PROPERTYPUT, {1}, DISP_E_MEMBERNOTFOUND, 0xFFFF},
        {kAdd, DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT, 0xFFFF},
        {kAdd, DISPATCH_METHOD, {1, 2, 3}, DISP_E_BADPARAMCOUNT, 0xFFFF},
        {kAdd, DISPATCH_METHOD, {_variant_t(2), _variant_t("abc")}, DISP_E_TYPEMISMATCH, 1},
        {kAdd, DISPATCH_METHOD, {_variant_t(2), _variant_t(1e12)}, DISP_E_OVERFLOW, 1},
        {kAdd, DISPATCH_METHOD, {_variant_t(2), vtMissing}, DISP_E_PARAMNOTOPTIONAL, 1},
        {kCrash, DISPATCH_METHOD, {}, RPC_E_SERVERFAULT, 0xFFFF},
    };
    for (const Case& test : cases)
    {
        const RawCall call = Invoke(ledger, test.id, test.flags, test.arguments);
        EXPECT_EQ(call.result, test.expected) << "member " << test.id;
        EXPECT_EQ(call.argumentError, test.argumentError) << "member " << test.id;
    }
}

TEST(DispatchObject, AMemberErrorReachesTheCallerWithItsCodeAndText)
{
    const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
    try
    {
        Dispatch::Call(ledger, kFail, EXCEL_E_REFUSED);
        FAIL() << "the call raised nothing";
    }
    catch (const _com_error& error)
    {
        EXPECT_EQ(error.Error(), EXCEL_E_REFUSED);
        EXPECT_EQ(_bstr_t(error.Description(), false), _bstr_t("The sheet is protected."));
        EXPECT_EQ(_bstr_t(error.Source(), false), _bstr_t("Ledger"));
    }
    EXPECT_EQ(Invoke(ledger, kFail, DISPATCH_METHOD, {_variant_t(EXCEL_E_REFUSED)}).result, DISP_E_EXCEPTION);
}

TEST(DispatchObject, NamesAreFoundIgnoringCase)
{
    const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
    EXPECT_EQ(Dispatch::IdOfName(ledger, u"columnwidth"), kWidth);
    EXPECT_EQ(Dispatch::IdOfName(ledger, u"ADD"), kAdd);
    std::u16string name = u"Insert";
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    EXPECT_EQ(ledger->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
}

// A callback object whose names must be written exactly.
class Mediator : public Com::DispatchObject<Mediator>
{
public:
    static const Com::DispatchTable<Mediator>& Table()
    {
        static const Com::DispatchTable<Mediator> table{
            {"Mediator", nullptr, true}, Com::Method<&Mediator::MarkTemplateReady>(2, "MarkTemplateReady")};
        return table;
    }
    void MarkTemplateReady() {}
};

TEST(DispatchObject, ATableMayMatchTheCaseOfNames)
{
    const _com_ptr_t<Mediator> mediator = Com::Make<Mediator>();
    EXPECT_EQ(Dispatch::IdOfName(mediator, u"MarkTemplateReady"), 2);
    EXPECT_THROW(Dispatch::IdOfName(mediator, u"marktemplateready"), _com_error);
}

TEST(DispatchObject, AnArgumentOfTheServersOwnClassMustBeOfIt)
{
    const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
    const IDispatchPtr other = Com::Make<Ledger>();
    EXPECT_TRUE(Dispatch::Call<bool>(ledger, kSameName, other));
    const IDispatchPtr stranger = Com::Make<Mediator>();
    const RawCall call = Invoke(ledger, kSameName, DISPATCH_METHOD, {_variant_t(static_cast<IDispatch*>(stranger))});
    EXPECT_EQ(call.result, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(_com_ptr_t<Ledger>(stranger), nullptr);
    EXPECT_EQ(_com_ptr_t<Ledger>(other), other);
}

TEST(DispatchObject, ATableRefusesARepeatedIdentifierOrName)
{
    using Table = Com::DispatchTable<Ledger>;
    EXPECT_THROW(
        Table({"Ledger"}, Com::Getter<&Ledger::Width>(kWidth, "Width"), Com::Getter<&Ledger::Row>(kWidth, "Row")),
        std::logic_error);
    EXPECT_THROW(
        Table({"Ledger"}, Com::Getter<&Ledger::Width>(kWidth, "Width"), Com::Getter<&Ledger::Row>(kName, "WIDTH")),
        std::logic_error);
}

TEST(DispatchObject, ObjectsLiveWhileTheyHaveReferences)
{
    IDispatchPtr parent;
    {
        const _com_ptr_t<Ledger> ledger = Com::Make<Ledger>();
        parent = Dispatch::Get<IDispatchPtr>(ledger, kParent);
    }
    EXPECT_EQ(Dispatch::Get<std::string>(parent, kName), "Sheet1");
}

} // namespace

namespace
{

TEST(ComError, TellsTheTextOfItsCode)
{
    const std::pair<HRESULT, std::string> cases[] = {
        {DISP_E_TYPEMISMATCH, "Type mismatch."},
        {MakeHResult(0x80070002), "The system cannot find the file specified."},
        {MakeHResult(0x80040205), "Automation error 5"},
        {MakeHResult(0x80001234), "Unknown error 0x80001234"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(_com_error(code).ErrorMessage(), text);
    EXPECT_EQ(_com_error(MakeHResult(0x80040205)).WCode(), 5);
}

} // namespace
