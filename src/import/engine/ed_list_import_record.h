#pragma once

// The import record of every kind that becomes one element of a host list, written through a business object.

#include "include/host/model/list_element.h"
#include "src/import/engine/import_record.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

/// How one field's text is checked: a host validator, or one of the import's own rules.
struct FieldCheck
{
    enum Kind
    {
        kValidator,       ///< the validator's status, also for an empty text
        kValidatorIfText, ///< an empty text passes; else the validator
        kTextValidator,   ///< a validator that takes the text alone
        kAmount,          ///< LegalAmount with `legalFlags`
        kDate,            ///< ParseDate; empty passes
        kYesNo,           ///< empty passes; else ParseYesNo
        kActiveStatus,    ///< empty passes; else ParseActiveStatus
        kOwn,             ///< the kind's own rule
    };
    std::uint16_t first, last;
    Kind kind;
    Util::Status (*validator)(Brov::Text*, const Brov::Text&) = nullptr;
    Util::Status (*textValidator)(const Brov::Text&) = nullptr;
    std::uint16_t error = 0;
    bool blocksRecord = false; ///< a failure keeps the whole record out (an opening balance depends on it)
    std::int32_t legalFlags = 0;
};

/// A kind's checks, found by field id in one step: every field of every row looks its check up.
class FieldChecks
{
public:
    FieldChecks(std::initializer_list<FieldCheck> checks);
    /// The check of the field, or null when its text is taken as it is.
    const FieldCheck* Find(std::uint16_t fieldId) const;

private:
    static constexpr std::uint16_t kNoCheck = UINT16_MAX;
    std::vector<FieldCheck> m_checks;
    std::vector<std::uint16_t> m_byField; ///< the index into m_checks for each field id, or kNoCheck
};

class EdListImportRecord : public ImportRecord
{
public:
    bool Validate(bool* openingBalanceFailed) override;
    Util::Status ValidateField(std::uint16_t fieldId) override;
    Util::Status Open() override;
    Util::Status Import() override;
    Util::Status Save() override;
    Util::Status Cancel() override;

    virtual Util::Status CreateApi(std::unique_ptr<Brov::EDLBaseListElement>& api) = 0;
    virtual Util::Status ValidateField(std::uint16_t fieldId, const Util::TString<char>& text,
                                       bool* openingBalanceFailed);
    virtual Util::Status SetField(Brov::EDLBaseListElement* api, std::uint16_t fieldId,
                                  const Util::TString<char>& text) = 0;
    virtual Util::Status SaveNamedElement(Brov::EDLBaseListElement* element, const Util::TString<char>& name);
    virtual bool ParseActiveStatus(const Util::TString<char>* text, bool* inactive);

protected:
    /// The kind's table of checks, and its rules of kind kOwn.
    virtual const FieldChecks& Checks() const = 0;
    virtual Util::Status OwnCheck(std::uint16_t, const Util::TString<char>&) { return InvalidArgument(); }
    virtual std::uint16_t LastFieldId() const = 0;
    /// Whether a failure of the field keeps the whole record out, however the row got its failure.
    bool BlocksRecord(std::uint16_t fieldId) const;
    /// The existence test on the name field through the kind's existence check.
    bool IsExistedByName(std::uint16_t nameField, Util::Status (*exists)(const Brov::Text&));
    /// The element as the kind's own interface, or null. The element that Open keeps was made by CreateApi, so it is
    /// of the kind without a check; every field of every row is set through it. Any other element is checked.
    template <class Element>
    Element* ApiAs(Brov::EDLBaseListElement* api) const
    {
        if (api != nullptr && api == m_pApi.get())
            return static_cast<Element*>(api);
        return dynamic_cast<Element*>(api);
    }

    std::unique_ptr<Brov::EDLBaseListElement> m_pApi;
};

/// Makes a missing type (customer, job or vendor type) of a full name: begin, name, parent, save.
Util::Status CreateMissingType(Brov::EDLBaseListElement* type, const Util::TString<char>& fullName);
