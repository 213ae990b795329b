/*
 * Checks the texts of one import row and writes them into a host list element. Validation looks up
 * a field's rule in the kind's FieldChecks table and stores the resulting status in the field, so
 * a preview, Validate and the existence test share one result. Writing runs in the order Open,
 * Import, then Save or Cancel, on the element that Open keeps in m_pApi. Derived kinds supply the
 * table, the element and the setter for a field. The free function at the end makes a missing type
 * element with the same begin, set, save or cancel sequence.
 */
#include "src/import/engine/ed_list_import_record.h"

#include "include/platform/windows/hresult.h"
#include "src/import/engine/import_text.h"

// Spreads the ranges into one slot per field id. The table is walked from back to front, so an
// earlier entry overwrites a later one: with entry 0 for fields 1 to 10 and entry 1 for field 5,
// slot 5 first gets 1 and then 0.
FieldChecks::FieldChecks(std::initializer_list<FieldCheck> checks) : m_checks(checks)
{
    // A field in two ranges takes the first, as a scan of the table would.
    for (std::size_t at = m_checks.size(); at-- > 0;)
    {
        const FieldCheck& check = m_checks[at];
        // The sum is done in size_t, as a last id of 65535 plus one would not fit 16 bits. New
        // slots start as kNoCheck, so gaps between ranges stay unchecked.
        if (m_byField.size() <= check.last)
            m_byField.resize(std::size_t{check.last} + 1, kNoCheck);
        for (std::size_t field = check.first; field <= check.last; ++field)
            m_byField[field] = static_cast<std::uint16_t>(at);
    }
}

// The pointer leads into m_checks and is good for as long as this table lives.
const FieldCheck* FieldChecks::Find(std::uint16_t fieldId) const
{
    if (fieldId >= m_byField.size() || m_byField[fieldId] == kNoCheck)
        return nullptr;
    return &m_checks[m_byField[fieldId]];
}

bool EdListImportRecord::BlocksRecord(std::uint16_t fieldId) const
{
    const FieldCheck* check = Checks().Find(fieldId);
    return check != nullptr && check->blocksRecord;
}

// Judges a text without touching the stored fields. Ids run from 1 to LastFieldId; an id in that
// range without a table entry passes.
Util::Status EdListImportRecord::ValidateField(std::uint16_t fieldId, const Util::TString<char>& text,
                                               bool* openingBalanceFailed)
{
    if (fieldId == 0 || fieldId > LastFieldId())
        return InvalidArgument();
    const FieldCheck* check = Checks().Find(fieldId);
    if (check == nullptr)
        return {};
    Util::Status result;
    // For rules that answer yes or no, the error id comes from the table entry; without a failure
    // the result keeps its default.
    auto failWith = [&](bool failed) {
        if (failed)
            result = ErrorStatus(check->error);
    };
    switch (check->kind)
    {
    case FieldCheck::kValidator:
        result = check->validator(nullptr, text);
        break;
    case FieldCheck::kValidatorIfText:
        if (!text.IsEmpty())
            result = check->validator(nullptr, text);
        break;
    case FieldCheck::kTextValidator:
        result = check->textValidator(text);
        break;
    case FieldCheck::kAmount:
        // An empty amount gets no exemption here: LegalAmount judges it too, and a negative answer
        // means failure.
        failWith(LegalAmount(text.c_str(), check->legalFlags, 0) < 0);
        break;
    case FieldCheck::kDate:
        failWith(!ParseDate(text, nullptr));
        break;
    case FieldCheck::kYesNo:
        failWith(!text.IsEmpty() && !ParseYesNo(&text, nullptr));
        break;
    case FieldCheck::kActiveStatus:
        failWith(!text.IsEmpty() && !ParseActiveStatus(&text, nullptr));
        break;
    case FieldCheck::kOwn:
        // The base OwnCheck answers InvalidArgument, so a kind that lists kOwn in its table has to
        // override it.
        result = OwnCheck(fieldId, text);
        break;
    }
    // The flag is raised here but not cleared, so the caller sets it to false beforehand.
    if (result.Failed() && check->blocksRecord && openingBalanceFailed != nullptr)
        *openingBalanceFailed = true;
    return result;
}

// Goes on after a failure, so that every field ends up with a status to report.
bool EdListImportRecord::Validate(bool* openingBalanceFailed)
{
    if (openingBalanceFailed != nullptr)
        *openingBalanceFailed = false;
    bool valid = true;
    for (auto& field : m_fields)
    {
        // A status from an earlier check is reused. The flag pointer is passed as null because the
        // test below raises it for old and new failures alike.
        if (!field.IsValidated())
        {
            field.SetStatus(ValidateField(field.GetFieldId(), field.GetValue(), nullptr));
            field.SetValidated(true);
        }
        if (field.GetStatus().Failed())
        {
            valid = false;
            // Fields that a preview checked earlier count as much as those checked now.
            if (openingBalanceFailed != nullptr && BlocksRecord(field.GetFieldId()))
                *openingBalanceFailed = true;
        }
    }
    SetHasErrors(!valid);
    return valid;
}

// Checks the field again even if it has a status, unlike Validate. The record's error mark then
// reflects this one field.
Util::Status EdListImportRecord::ValidateField(std::uint16_t fieldId)
{
    ImportFieldData* field = FindField(fieldId);
    if (field == nullptr)
        return InvalidArgument();
    ForgetFindings();
    Util::Status status = ValidateField(fieldId, field->GetValue(), nullptr);
    field->SetStatus(status);
    field->SetValidated(true);
    SetHasErrors(status.Failed());
    return status;
}

// The edit begun here stays open until Save or Cancel. If no element was made, the later calls
// answer E_POINTER.
Util::Status EdListImportRecord::Open()
{
    Util::Status created = CreateApi(m_pApi);
    if (created.Succeeded() && m_pApi)
        return m_pApi->BeginEdit();
    return created;
}

// Writes the fields in their stored order. OnFieldError decides after a failure: false stops with
// that status, true goes on, and the result can then be a success although a field failed. The
// edit is not ended here in either case.
Util::Status EdListImportRecord::Import()
{
    if (!m_pApi)
        return Util::Status::Failure(E_POINTER, "A null argument was given.");
    bool writeFailed = false;
    Util::Status result;
    for (auto& field : m_fields)
    {
        if (field.GetStatus().Failed() && !OnFieldError(field.GetFieldId(), field.GetStatus()))
        {
            result = field.GetStatus();
            break;
        }
        // A field whose failure was waved through above still has to pass this test before it is
        // written.
        if (!ShouldImportField(&field))
            continue;
        Util::Status written = SetField(m_pApi.get(), field.GetFieldId(), field.GetValue());
        if (written.Failed())
        {
            field.SetStatus(written);
            writeFailed = true;
            if (!OnFieldError(field.GetFieldId(), written))
            {
                result = written;
                break;
            }
        }
    }
    // The mark is set but not cleared, so errors found by validation survive a clean write.
    if (writeFailed)
        SetHasErrors(true);
    return result;
}

Util::Status EdListImportRecord::Save()
{
    return m_pApi ? m_pApi->Save(0) : Util::Status::Failure(E_POINTER, "A null argument was given.");
}

Util::Status EdListImportRecord::Cancel()
{
    return m_pApi ? m_pApi->CancelEdit() : Util::Status::Failure(E_POINTER, "A null argument was given.");
}

Util::Status EdListImportRecord::SaveNamedElement(Brov::EDLBaseListElement* element, const Util::TString<char>& name)
{
    if (element == nullptr)
        return InvalidArgument();
    Util::Status status = element->BeginEdit();
    if (status.Succeeded())
        status = element->SetName(name);
    if (status.Succeeded())
        status = element->Save(0);
    // Ends the edit after a failure at any step; the caller gets the status of the step that
    // failed, not that of the cancelling.
    if (status.Failed())
        element->CancelEdit();
    return status;
}

// The answer is stored in the negative: "Active" gives false and "Not-Active" gives true.
// `inactive` may be null when just the form of the text matters, as in ValidateField. An empty
// text is refused, which is why ValidateField tests for it first.
bool EdListImportRecord::ParseActiveStatus(const Util::TString<char>* text, bool* inactive)
{
    if (text == nullptr || text->IsEmpty())
        return false;
    if (SameText(text->c_str(), "Active"))
    {
        if (inactive != nullptr)
            *inactive = false;
        return true;
    }
    if (SameText(text->c_str(), "Not-Active"))
    {
        if (inactive != nullptr)
            *inactive = true;
        return true;
    }
    // Other texts are read as yes or no, and that answer goes into `inactive` unchanged.
    return ParseYesNo(text, inactive);
}

// Asks the host at most once while the tested flag stands, and answers from m_flags after that. A
// missing name field, or a name that fails its check, counts as not existing and the host is not
// asked.
bool EdListImportRecord::IsExistedByName(std::uint16_t nameField, Util::Status (*exists)(const Brov::Text&))
{
    if ((m_flags & kExistenceTested) != 0)
        return (m_flags & kExists) != 0;
    bool found = false;
    if (ImportFieldData* field = FindField(nameField))
    {
        if (!field->IsValidated())
        {
            field->SetStatus(ValidateField(nameField, field->GetValue(), nullptr));
            field->SetValidated(true);
        }
        found = field->GetStatus().Succeeded() && exists(field->GetValue()).Succeeded();
    }
    m_flags |= kExistenceTested;
    // Both outcomes are written, so a kExists bit left from before cannot outlive a new test.
    if (found)
        m_flags |= kExists;
    else
        m_flags &= static_cast<std::uint8_t>(~kExists);
    return found;
}

// A null type means there is nothing to make and counts as success, whereas SaveNamedElement
// refuses a null element.
Util::Status CreateMissingType(Brov::EDLBaseListElement* type, const Util::TString<char>& fullName)
{
    if (type == nullptr)
        return {};
    Util::TString<char> name, parent;
    ImportRecord::SplitFullName(fullName, name, parent);
    Util::Status status = type->BeginEdit();
    if (status.Succeeded())
        status = type->SetName(name);
    if (status.Succeeded())
        status = type->SetParentName(parent);
    if (status.Succeeded())
        status = type->Save(0);
    if (status.Failed())
        type->CancelEdit();
    return status;
}
