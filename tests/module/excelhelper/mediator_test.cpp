/*
 * Plays the part of an Excel macro that calls LHExcelMediator through IDispatch, looking up
 * members by name and invoking them by ID. The object stores what the macro reports, and the tests
 * read it back through the plain getters. There is one instance for the whole process, so its
 * state passes from test to test unless it is reset.
 */
#include "src/frame/excelhelper/excel_mediator.h"

#include "include/platform/com/variant_t.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class Mediator : public testing::Test
{
protected:
    void SetUp() override { m_mediator->Reset(); }

    DISPID IdOf(const char16_t* name)
    {
        // GetIDsOfNames takes pointers to non-const text; the cast only satisfies that signature.
        auto* text = const_cast<LPOLESTR>(name);
        DISPID id = 0;
        // The result code is kept in a field, so that a test can check it after the ID that this
        // method returns.
        m_lastNames = m_mediator->GetIDsOfNames(IID_NULL, &text, 1, 0, &id);
        return id;
    }

    /// Calls a member with the arguments in the caller's order, as a macro passes them.
    HRESULT Call(DISPID id, std::vector<_variant_t> arguments, UINT* argumentError = nullptr)
    {
        // DISPPARAMS lists arguments from last to first, so (name, value) arrives with the value
        // at index 0. The copies are shallow VARIANTs that free nothing; the strings stay owned by
        // the arguments parameter, which outlives the call.
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        return m_mediator->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, argumentError);
    }

    LHExcelMediator* m_mediator = LHExcelMediator::GetInstance();
    HRESULT m_lastNames = S_OK;
};

TEST_F(Mediator, KnowsItsTwoMembersByTheirExactNames)
{
    EXPECT_EQ(IdOf(u"MarkForImport"), 1);
    EXPECT_EQ(IdOf(u"MarkTemplateReady"), 2);
    EXPECT_EQ(m_lastNames, S_OK);
    // The lookup is case-sensitive, so a spelling that differs only in case is unknown.
    EXPECT_EQ(IdOf(u"markforimport"), DISPID_UNKNOWN);
    EXPECT_EQ(m_lastNames, DISP_E_UNKNOWNNAME);
}

TEST_F(Mediator, KeepsTheLastMarkUntilReset)
{
    EXPECT_EQ(Call(LHExcelMediator::kMarkForImport, {_variant_t("Customers"), _variant_t(LONG{3})}), S_OK);
    EXPECT_EQ(Call(LHExcelMediator::kMarkForImport, {_variant_t("Vendors"), _variant_t(LONG{4})}), S_OK);
    EXPECT_EQ(Call(LHExcelMediator::kMarkTemplateReady, {}), S_OK);
    // The second mark has replaced the first, name and value alike, and reporting the template
    // ready has not disturbed it.
    EXPECT_TRUE(m_mediator->IsMarkedForImport());
    EXPECT_TRUE(m_mediator->IsTemplateReady());
    EXPECT_STREQ(m_mediator->GetImportName(), "Vendors");
    EXPECT_EQ(m_mediator->GetImportValue(), 4);

    m_mediator->Reset();
    EXPECT_FALSE(m_mediator->IsMarkedForImport());
    EXPECT_FALSE(m_mediator->IsTemplateReady());
    EXPECT_STREQ(m_mediator->GetImportName(), "");
    EXPECT_EQ(m_mediator->GetImportValue(), 0);
}

TEST_F(Mediator, CoercesWhatAMacroPasses)
{
    // A macro's numbers are often doubles, or texts of digits.
    EXPECT_EQ(Call(LHExcelMediator::kMarkForImport, {_variant_t(12.0), _variant_t("7")}), S_OK);
    // The double 12.0 becomes the text "12", without decimals, and the text "7" becomes the number
    // 7.
    EXPECT_STREQ(m_mediator->GetImportName(), "12");
    EXPECT_EQ(m_mediator->GetImportValue(), 7);
}

TEST_F(Mediator, RefusesBadCallsAndKeepsItsState)
{
    const _variant_t name("Items");
    const _variant_t value(LONG{5});
    // With a wrong count no argument is to blame, so the error index keeps its 99. For "five" it
    // is 0: the value was passed last and therefore comes first in the reversed array.
    const struct
    {
        DISPID id;
        std::vector<_variant_t> arguments;
        HRESULT expected;
        UINT argumentError;
    } cases[] = {
        {LHExcelMediator::kMarkForImport, {}, DISP_E_BADPARAMCOUNT, 99},
        {LHExcelMediator::kMarkForImport, {name}, DISP_E_BADPARAMCOUNT, 99},
        {LHExcelMediator::kMarkForImport, {name, value, value}, DISP_E_BADPARAMCOUNT, 99},
        {LHExcelMediator::kMarkForImport, {name, _variant_t("five")}, DISP_E_TYPEMISMATCH, 0},
        {LHExcelMediator::kMarkTemplateReady, {name}, DISP_E_BADPARAMCOUNT, 99},
    };
    for (const auto& row : cases)
    {
        UINT argumentError = 99;
        EXPECT_EQ(Call(row.id, row.arguments, &argumentError), row.expected) << row.arguments.size();
        EXPECT_EQ(argumentError, row.argumentError);
    }
    // One of the refused calls had a valid name and only a bad value; the name must not be stored
    // either, so a call takes effect as a whole or not at all.
    EXPECT_FALSE(m_mediator->IsMarkedForImport());
    EXPECT_FALSE(m_mediator->IsTemplateReady());
    EXPECT_STREQ(m_mediator->GetImportName(), "");
}

TEST_F(Mediator, OutlivesItsReferencesAndStaysTheOneInstance)
{
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(m_mediator->QueryInterface(IID_IDispatch, AsOut(&dispatch)), S_OK);
    IUnknown* unknown = nullptr;
    EXPECT_EQ(m_mediator->QueryInterface(IID_IUnknown, AsOut(&unknown)), S_OK);
    // Starts out non-null, so that the null afterwards shows that a refused interface clears the
    // output.
    void* other = &unknown;
    EXPECT_EQ(m_mediator->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Five releases are more than the two references taken above, so a lifetime tied to the count
    // would have ended here.
    for (int extra = 0; extra < 5; ++extra)
        dispatch->Release();
    EXPECT_EQ(LHExcelMediator::GetInstance(), m_mediator);
    EXPECT_EQ(Call(LHExcelMediator::kMarkTemplateReady, {}), S_OK);
    EXPECT_TRUE(m_mediator->IsTemplateReady());
    // Starts at 9 to show that the count is set to 0 even though the call reports E_NOTIMPL.
    UINT count = 9;
    EXPECT_EQ(m_mediator->GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(count, 0u);
}

} // namespace
