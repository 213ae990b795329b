#pragma once

// Accounts of the chart of accounts, and the sales tax codes that records name.

#include "include/host/model/list_element.h"
#include "include/host/model/values.h"

namespace Brov
{

class EDLAccount : public EDLBaseListElement
{
public:
    static Util::Status Create(EDLAccount** account, const Text& fullName, EDLConfirm* confirm);
    static Util::Status Create(EDLAccount** account, std::int64_t id, EDLConfirm* confirm);
    static Util::Status IsExistedName(const Text& fullName);

    static Util::Status ValidateFullyQualifiedName(Text* corrected, const Text& text);
    static Util::Status ValidateAccountNumber(Text* corrected, const Text& text);
    static Util::Status ValidateDescription(Text* corrected, const Text& text);
    static Util::Status ValidateBankNumber(Text* corrected, const Text& text);
    static Util::Status ValidateCheckReorderNumber(Text* corrected, const Text& text);
    static Util::Status ValidateTaxLineString(Text* corrected, const Text& text);

    /// 0 bank ... 14 other expense.
    virtual Util::Status SetAccountType(std::uint32_t type) = 0;
    virtual Util::Status SetNumber(const Text& text) = 0;
    virtual Util::Status SetDescription(const Text& text) = 0;
    /// Only the last four digits of a card number are kept; a masked number leaves the stored one alone.
    virtual Util::Status SetBankNumber(const Text& text) = 0;
    virtual Util::Status SetOpeningBalance(const BalType& amount) = 0;
    virtual Util::Status SetOpeningBalanceDate(DateType32 date) = 0;
    virtual Util::Status SetCheckReorderNumber(const Text& text) = 0;
    virtual Util::Status SetTrackReimbursedExpenses(bool track) = 0;
    virtual Util::Status SetReimbursedIncomeAccount(const Text& text) = 0;
    virtual Util::Status SetTaxLine(const Text& text) = 0;
    virtual Util::Status SetSalesTaxCode(const Text& text) = 0;
};

class EDLSalesTaxCode
{
public:
    static Util::Status ValidateName(Text* corrected, const Text& text);
};

} // namespace Brov
