#pragma once

// Import errors travel as statuses: code -8000 minus the id, the text of the id in message table 1704, and the
// long attribute "ImportErrorMgr" holding the id, so that any caller can tell which error it was.

#include "include/host/util/status.h"

#include <cstdint>
#include <map>
#include <memory>

/// The import error ids that the engine raises.
namespace ImportError
{
inline constexpr std::uint16_t kNoFile = 4;
inline constexpr std::uint16_t kNoSheet = 5;
inline constexpr std::uint16_t kSheetNotFound = 6;
inline constexpr std::uint16_t kCannotOpen = 7;
inline constexpr std::uint16_t kCopyFailed = 8;
inline constexpr std::uint16_t kEndOfFile = 9;
inline constexpr std::uint16_t kFileOpen = 10;
inline constexpr std::uint16_t kUnsupported = 11;
inline constexpr std::uint16_t kNotForThisType = 12;
inline constexpr std::uint16_t kNoMapping = 13;
inline constexpr std::uint16_t kLogNotCreated = 14;
inline constexpr std::uint16_t kReadError = 19;
inline constexpr std::uint16_t kLowMemory = 21;
inline constexpr std::uint16_t kNoSettings = 22;
inline constexpr std::uint16_t kAborted = 23;
inline constexpr std::uint16_t kBadDate = 25;
inline constexpr std::uint16_t kBadAmount = 26;
inline constexpr std::uint16_t kBadData = 27;
inline constexpr std::uint16_t kBadSendMethod = 28;
inline constexpr std::uint16_t kBadAccountType = 29;
inline constexpr std::uint16_t kBadJobStatus = 30;
inline constexpr std::uint16_t kBadItemType = 31;
inline constexpr std::uint16_t kUnsupportedItemType = 32;
inline constexpr std::uint16_t kReplaceFailed = 38;
inline constexpr std::uint16_t kAttributes = 39;
inline constexpr std::uint16_t kNotFound = 40;
inline constexpr std::uint16_t kCsvNotOpened = 42;
inline constexpr std::uint16_t kNotOpenedForEstimate = 43;
inline constexpr std::uint16_t kNotOpenedForCopy = 45;
inline constexpr std::uint16_t kFileOpenForPreview = 47;
inline constexpr std::uint16_t kEmptyHeader = 48;
inline constexpr std::uint16_t kListFull = 51;
inline constexpr std::uint16_t kBlank = 52;
inline constexpr std::uint16_t kMultipleUnitsMapping = 55;
inline constexpr std::uint16_t kSingleUnitMapping = 56;
inline constexpr std::uint16_t kUnitsOffMapping = 57;
inline constexpr std::uint16_t kInventoryTypeChange = 61;
inline constexpr std::uint16_t kItemNotFound = 62;
inline constexpr std::uint16_t kVendorNotFound = 63;
inline constexpr std::uint16_t kSameUnit = 64;
inline constexpr std::uint16_t kPurchaseUnit = 65;
inline constexpr std::uint16_t kLeadTime = 66;
inline constexpr std::uint16_t kItemTypeForVendor = 67;
inline constexpr std::uint16_t kItemLocked = 68;
inline constexpr std::uint16_t kVendorLocked = 69;
inline constexpr std::uint16_t kVendorType = 71;
inline constexpr std::uint16_t kFourAlternates = 72;
/// Not a table entry: a text longer than the field it goes to.
inline constexpr std::uint16_t kTooLong = 73;
} // namespace ImportError

class ImportErrorMgr
{
public:
    /// The message table of the texts; 0 for statuses without texts.
    static constexpr std::uint16_t kImportErrorTable = 1704;

    ImportErrorMgr() = default;
    explicit ImportErrorMgr(std::uint16_t messageTable) : m_messageTable(messageTable) {}
    virtual ~ImportErrorMgr() = default;
    ImportErrorMgr(const ImportErrorMgr&) = delete;
    ImportErrorMgr& operator=(const ImportErrorMgr&) = delete;

    /// The cached status of the id, made on the first request.
    Util::Status GetStatusObjWithId(std::uint16_t id, Util::Status** status);
    /// A copy of the id's status; success for 0.
    Util::Status StatusFor(std::uint16_t id);
    static std::int32_t GetErrorId(const Util::Status& status);

private:
    std::map<std::uint16_t, std::unique_ptr<Util::Status>> m_cache;
    std::uint16_t m_messageTable = 0;
};
