/*
 * Checks the fields of one imported account row and writes them to an EDLAccount. Fields are known
 * by number, 1 to 13, and the same numbers run through the table of checks, OwnCheck and SetField,
 * so a change to one has to be carried to the others. SetField converts texts without judging them
 * again and counts on the checks having passed. Whether the row's name exists decides if CreateApi
 * opens an account or starts a new one. CreateAccountIfMissing stands apart from the rows and
 * makes and saves a plain account in one call.
 */
#include "src/import/engine/account_import_record.h"

#include "include/host/model/accounts.h"
#include "src/import/engine/import_text.h"

namespace
{

using Brov::EDLAccount;

// The position is the type value handed to SetAccountType: "BANK" is 0, "CREDIT CARD" 6, "EXPENSE"
// 12. A new entry in the middle would shift the values after it.
constexpr const char* kAccountTypes[] = {
    "BANK",
    "ACCOUNTS RECEIVABLE",
    "OTHER CURRENT ASSET",
    "FIXED ASSET",
    "OTHER ASSET",
    "ACCOUNTS PAYABLE",
    "CREDIT CARD",
    "OTHER CURRENT LIABILITY",
    "LONG TERM LIABILITY",
    "EQUITY",
    "INCOME",
    "COST OF GOODS SOLD",
    "EXPENSE",
    "OTHER INCOME",
    "OTHER EXPENSE",
};

// The first two numbers of a row are the first and last field it covers. The kOwn row, the account
// type, is judged by OwnCheck.
const FieldChecks kChecks = {
    {1, 1, FieldCheck::kOwn},
    {2, 2, FieldCheck::kValidator, &EDLAccount::ValidateAccountNumber},
    {3, 3, FieldCheck::kValidator, &EDLAccount::ValidateFullyQualifiedName},
    {4, 4, FieldCheck::kValidator, &EDLAccount::ValidateDescription},
    {5, 5, FieldCheck::kValidator, &EDLAccount::ValidateBankNumber},
    {6, 6, FieldCheck::kAmount, nullptr, nullptr, ImportError::kBadAmount, true},
    {7, 7, FieldCheck::kDate, nullptr, nullptr, ImportError::kBadDate, true},
    {8, 8, FieldCheck::kValidator, &EDLAccount::ValidateCheckReorderNumber},
    {9, 9, FieldCheck::kYesNo, nullptr, nullptr, ImportError::kBadData},
    {10, 10, FieldCheck::kValidatorIfText, &EDLAccount::ValidateFullyQualifiedName},
    {11, 11, FieldCheck::kActiveStatus, nullptr, nullptr, ImportError::kBadData},
    {12, 12, FieldCheck::kValidator, &EDLAccount::ValidateTaxLineString},
    {13, 13, FieldCheck::kValidatorIfText, &Brov::EDLSalesTaxCode::ValidateName},
};

} // namespace

std::int32_t AccountImportRecord::AccountTypeOf(const char* text)
{
    for (std::size_t i = 0; i < std::size(kAccountTypes); ++i)
        if (SameText(kAccountTypes[i], text))
            return static_cast<std::int32_t>(i);
    return -1;
}

const FieldChecks& AccountImportRecord::Checks() const
{
    return kChecks;
}

// The field number is ignored because only field 1 is marked kOwn. A blank gets an error of its
// own; AccountTypeOf alone would report it as a bad type.
Util::Status AccountImportRecord::OwnCheck(std::uint16_t, const Util::TString<char>& text)
{
    if (text.IsEmpty())
        return ErrorStatus(ImportError::kBlank);
    return AccountTypeOf(text.c_str()) < 0 ? ErrorStatus(ImportError::kBadAccountType) : Util::Status();
}

bool AccountImportRecord::IsExisted()
{
    return IsExistedByName(kNameField, &EDLAccount::IsExistedName);
}

bool AccountImportRecord::IsMultiLineField(std::uint16_t) const
{
    return false;
}

// Answers false only when the type or the name failed; a failed description, for example, still
// gives true.
bool AccountImportRecord::OnFieldError(std::uint16_t fieldId, const Util::Status& status)
{
    return (fieldId != kTypeField && fieldId != kNameField) || !status.Failed();
}

Util::Status AccountImportRecord::CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api)
{
    EDLAccount* account = nullptr;
    const ImportFieldData* name = FindField(kNameField);
    Util::Status created = IsExisted() && name != nullptr ? EDLAccount::Create(&account, name->GetValue(), nullptr)
                                                          : EDLAccount::Create(&account, Brov::kNewElementId, nullptr);
    // Takes ownership before the status is returned, so an account that came with a failure is
    // freed too.
    api.reset(account);
    return created;
}

Util::Status AccountImportRecord::SetField(Brov::EDLBaseListElement* api, std::uint16_t id,
                                           const Util::TString<char>& text)
{
    auto* account = ApiAs<EDLAccount>(api);
    if (account == nullptr || id == 0 || id > kLastField)
        return InvalidArgument();
    DateType32 date = 0;
    bool flag = false;
    switch (id)
    {
    case 1:
        // Needs a checked text: the -1 for an unknown type would turn into a huge unsigned number
        // here.
        return account->SetAccountType(static_cast<std::uint32_t>(AccountTypeOf(text.c_str())));
    case 2:
        return account->SetNumber(text);
    case 3: {
        Util::TString<char> name, parent;
        // A full name holds the parent as well; the two parts are set separately, and the parent
        // only if the name was accepted.
        SplitFullName(text, name, parent);
        Util::Status named = account->SetName(name);
        return named.Failed() ? named : account->SetParentName(parent);
    }
    case 4:
        return account->SetDescription(text);
    case 5:
        return account->SetBankNumber(text);
    case 6:
        // A blank leaves the balance of an existing account alone; for a new one the empty text is
        // converted and set.
        if (text.IsEmpty() && IsExisted())
            return {};
        return account->SetOpeningBalance(BalType::String2Dollar(text.c_str()));
    case 7:
        // Returns before the setter, so a blank doesn't write the initial 0 as a date.
        if (text.IsEmpty())
            return {};
        ParseDate(text, &date);
        return account->SetOpeningBalanceDate(date);
    case 8:
        return account->SetCheckReorderNumber(text);
    case 9:
        if (text.IsEmpty())
            return {};
        ParseYesNo(&text, &flag);
        return account->SetTrackReimbursedExpenses(flag);
    case 10:
        return account->SetReimbursedIncomeAccount(text);
    case 11:
        if (text.IsEmpty())
            return {};
        ParseActiveStatus(&text, &flag);
        return account->SetInactive(flag);
    case 12:
        return account->SetTaxLine(text);
    case 13:
        return account->SetSalesTaxCode(text);
    default:
        return InvalidArgument();
    }
}

Util::Status AccountImportRecord::CreateAccountIfMissing(Util::TString<char> name, Util::TString<char> typeText)
{
    if (EDLAccount::IsExistedName(name).Succeeded())
        return {};
    EDLAccount* made = nullptr;
    Util::Status result = EDLAccount::Create(&made, Brov::kNewElementId, nullptr);
    // Owns the account from here on, so the early returns below free it unsaved.
    const std::unique_ptr<EDLAccount> account(made);
    if (result.Failed() || !account)
        return result;
    const std::int32_t type = AccountTypeOf(typeText.c_str());
    if (type < 0)
        return InvalidArgument();
    // The setters run in this order, and all of them run even if one fails; the loop then returns
    // the first failure, and Save isn't reached.
    const Util::Status steps[] = {
        account->SetName(name),
        account->SetAccountType(static_cast<std::uint32_t>(type)),
        account->SetOpeningBalance(BalType::String2Dollar("0")),
        account->SetOpeningBalanceDate(GetSystemDate()),
        account->SetTrackReimbursedExpenses(false),
        account->SetInactive(false),
    };
    for (const Util::Status& step : steps)
        if (step.Failed())
            return step;
    return account->Save(0);
}
