#include "src/letters/envelopes/envelope_options.h"

#include "include/host/forms/pick_lists.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/string_functions.h"
#include "src/frame/module_instance.h"

#include <array>
#include <string_view>

namespace
{

constexpr SHORT kEnvelopeOptionsForm = 1925;
constexpr SHORT kEnvelopeSizeList = 1926;

namespace Object
{
constexpr SHORT PrintReturnAddress = 100;
constexpr SHORT ReturnAddress = 101;
constexpr SHORT SizeList = 103;
constexpr SHORT PrinterText = 104;
} // namespace Object

// The three choices that outlive a call, in the user's preferences.
constexpr const char* kPrintReturnAddressKey = "EnvelopePrintReturnAddress";
constexpr const char* kBarcodeKey = "EnvelopeBarcode";
constexpr const char* kSizeKey = "EnvelopeSize";
constexpr int16_t kDefaultSize = 2; // "Size 10", the common business envelope
constexpr int32_t kPrintReturnAddressByDefault = 1;

// Where the size list shows the dimensions after the tab, in form units.
constexpr SHORT kDimensionsTabStop = 70;
// The third byte of a Changing event's first value: set when a check box changed.
constexpr int kChangedByteShift = 16;
constexpr LONGLONG kByteMask = 0xFF;
constexpr LONGLONG kLow16 = 0xFFFF;

// The names that the envelope macro knows, by the row of the size list.
constexpr std::array<std::string_view, 25> kSizeNames = {
    "Size 6 3/4", "Size 9",  "Size 10", "Size 11", "Size 12", "Size 14",  "B4",       "B5", "B6",
    "C3",         "C4",      "C5",      "C6",      "C65",     "DL",       "E4",       "E5", "E6",
    "E65",        "Italian", "M5",      "M65",     "Monarch", "US Legal", "US Letter"};

bool ValidSize(int32_t index)
{
    return index >= 0 && index < static_cast<int32_t>(kSizeNames.size());
}

void EnableReturnAddress(FormWinTag* window, bool enabled)
{
    FormMgrTag* manager = FormWinGetFormMgr(window);
    if (enabled)
        FormMgrEnableObj(manager, Object::ReturnAddress);
    else
        FormMgrDisableObj(manager, Object::ReturnAddress);
    FormMgrRefreshObj(manager, Object::ReturnAddress);
}

void PrepareForm(FormWinTag* window, const EnvelopeOptions& options)
{
    FormWinSetObjTitle(window, Object::PrinterText, options.m_printerText.c_str());
    if (FormObjTag* address = FormWinGetObjHandle(window, Object::ReturnAddress))
    {
        const LONGLONG flags = address->Request(FormObjRequest::GetFlags, 0, 0);
        address->Request(FormObjRequest::SetFlags, flags + kFormObjMultiLine, 0);
    }
    FormMgrTag* manager = FormWinGetFormMgr(window);
    if (FormMgrGetObjHandle(manager, Object::SizeList) != nullptr)
        FormMgrSetObjPickListHandle(manager, Object::SizeList,
                                    PickListIDLoadResource(GetModuleInstance(), kEnvelopeSizeList));
    EnableReturnAddress(window, options.m_printReturnAddress != 0);
}

} // namespace

EnvelopeOptions::EnvelopeOptions()
{
    if (const PrefsTag* preferences = PrefGetPrefHandle())
    {
        m_printReturnAddress = preferences->GetUserNumber(kPrintReturnAddressKey, kPrintReturnAddressByDefault) != 0;
        m_barcode = preferences->GetUserNumber(kBarcodeKey, 0) != 0;
        const int32_t size = preferences->GetUserNumber(kSizeKey, kDefaultSize);
        m_sizeIndex = static_cast<int16_t>(ValidSize(size) ? size : kDefaultSize);
    }
    else
    {
        m_printReturnAddress = kPrintReturnAddressByDefault;
        m_sizeIndex = kDefaultSize;
    }
}

EnvelopeOptions::~EnvelopeOptions() = default;

void GetEnvelopeSizeName(const EnvelopeOptions& options, Util::TString<char>& name)
{
    const std::string_view size = kSizeNames[ValidSize(options.m_sizeIndex) ? options.m_sizeIndex : kDefaultSize];
    name = std::string(size).c_str();
}

void StoreEnvelopeChoices(const EnvelopeOptions& options)
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
    {
        preferences->SetUserNumber(kPrintReturnAddressKey, options.m_printReturnAddress != 0);
        preferences->SetUserNumber(kBarcodeKey, options.m_barcode != 0);
        preferences->SetUserNumber(kSizeKey, options.m_sizeIndex);
    }
}

unsigned char RunEnvelopeOptionsDialog(EnvelopeOptions& options)
{
    const Util::TString<char> before = options.m_returnAddress;
    SHORT result = FormButton::Cancel;
    using namespace FormBinding;
    const BOOL shown = FormWinCreate(
        GetModuleInstance(), kEnvelopeOptionsForm, &EnvelopeOptionsFormProc, &options, 0, nullptr, 0, 0, &options, 1,
        &result, PickListAt, ByOffset, static_cast<LONG>(offsetof(EnvelopeOptions, m_sizeIndex)),
        static_cast<LONG>(sizeof options.m_sizeIndex), CheckBox, ByOffset,
        static_cast<LONG>(offsetof(EnvelopeOptions, m_printReturnAddress)),
        static_cast<LONG>(sizeof options.m_printReturnAddress), TextAt, ByOffset,
        static_cast<LONG>(offsetof(EnvelopeOptions, m_returnAddress)), CheckBox, ByOffset,
        static_cast<LONG>(offsetof(EnvelopeOptions, m_barcode)), static_cast<LONG>(sizeof options.m_barcode));
    if (!shown || result != FormButton::Ok)
        return false;
    StoreEnvelopeChoices(options);
    if (Util::CompareStrings(options.m_returnAddress.c_str(), before.c_str(), Util::CaseSensitivity::Insensitive) !=
        Util::StringCompareResult::Equal)
        if (PrefsTag* preferences = PrefGetPrefHandle())
            preferences->SetReturnAddress(options.m_returnAddress.c_str());
    return true;
}

LONGLONG EnvelopeOptionsFormProc(FormWinTag* window, SHORT event, FormObjTag*, SHORT objectId, LONGLONG value1,
                                 LONGLONG)
{
    const auto* options = static_cast<const EnvelopeOptions*>(FormWinGetRefCon(window));
    if (options == nullptr)
        return 0;
    switch (event)
    {
    case FormEvent::Made:
        PrepareForm(window, *options);
        break;
    case FormEvent::Changing:
        // The check box is about to take its new value, which the event carries.
        if (objectId == Object::PrintReturnAddress && ((value1 >> kChangedByteShift) & kByteMask) != 0)
            EnableReturnAddress(window, (value1 & kLow16) != 0);
        break;
    case FormEvent::TabStop:
        if (value1 != 0)
            *reinterpret_cast<LONG*>(value1) = FormPosition2PixelH(kDimensionsTabStop, 0);
        break;
    default:
        break;
    }
    return 0;
}
