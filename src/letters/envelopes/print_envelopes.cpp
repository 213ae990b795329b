#include "src/letters/envelopes/print_envelopes.h"

#include "include/host/forms/progress.h"
#include "include/host/letters/letter_sources.h"
#include "include/host/settings/ini_files.h"
#include "include/host/settings/preferences.h"
#include "include/host/util/ops.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/letters/envelopes/envelope_options.h"
#include "src/letters/word_session.h"

#include <array>
#include <cstddef>
#include <string>

namespace
{

namespace Id = Word::DispId;

constexpr const char* kPrinterPrefix = "Printer:  ";
constexpr std::size_t kPrinterTextSize = 256;
constexpr std::size_t kCompanyAddressLines = 5;

std::string AddressText(const std::array<std::string, HostLetters::kAddressLines>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        if (!line.empty())
            text += line + "\n";
    return text;
}

Util::TString<char> RecipientAddress(int32_t record)
{
    const HostLetters::LetterSource* source = HostLetters::LetterSource::Current();
    const std::optional<HostLetters::NameData> name = source ? source->Name(record) : std::nullopt;
    return name ? AddressText(name->address).c_str() : "";
}

void TraceFailure(const char* text, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where)("%s", text);
}

// Prints while Word is shown; answers the macro's last answer. A false answer ends the run.
unsigned char PrintAll(const LHWordMailMergeDataType& request, const EnvelopeOptions& options)
{
    Util::TString<char> sizeName;
    GetEnvelopeSizeName(options, sizeName);
    unsigned char printed = false;
    const std::size_t count = request.m_recipients.size();
    for (std::size_t i = 1; i <= count; ++i)
    {
        const Util::TString<char> address = RecipientAddress(request.m_recipients[i - 1]);
        printed = PrintEnvelope(i >= count, options.m_printReturnAddress, options.m_barcode, sizeName,
                                options.m_returnAddress, address);
        if (!printed)
            break;
    }
    return printed;
}

} // namespace

Util::TString<char> DefaultPrinterText()
{
    std::array<char, kPrinterTextSize> buffer{};
    const std::string prefix = kPrinterPrefix;
    _UtilGetProfileString("windows", "device", "", buffer.data(), static_cast<DWORD>(buffer.size() - prefix.size()));
    std::string device = buffer.data();
    // The value is "printer,driver,port".
    device = device.substr(0, device.find(','));
    return (prefix + device).c_str();
}

Util::TString<char> EnvelopeReturnAddress()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences == nullptr)
        return "";
    Util::TString<char> stored = preferences->GetReturnAddress();
    if (!stored.IsEmpty())
        return stored;
    // Made from the company: its name (when it has one) ends with a line feed either way.
    std::string text = preferences->GetCompanyName().c_str();
    text += "\n";
    for (std::size_t line = 0; line < kCompanyAddressLines; ++line)
    {
        const Util::TString<char> part = preferences->GetCompanyAddressLine(static_cast<int32_t>(line));
        if (!part.IsEmpty())
            text += std::string(part.c_str()) + "\n";
    }
    return text.c_str();
}

unsigned char LHWordPrintEnvelopes(LHWordMailMergeDataType& request)
{
    EnvelopeOptions options;
    options.m_printerText = DefaultPrinterText();
    options.m_returnAddress = EnvelopeReturnAddress();
    if (!RunEnvelopeOptionsDialog(options))
        return false;
    try
    {
        IDispatchPtr word;
        {
            WaitCursor wait;
            GetWordApplication(word);
        }
        if (!word)
            return false;
        Dispatch::Put(word, Id::Application::kVisible, true);
        Dispatch::Call<void>(word, Id::Application::kActivate);
        const unsigned char printed = PrintAll(request, options);
        Dispatch::Put(word, Id::Application::kVisible, false);
        QuitWordIfIdle(word, false);
        ReleaseWordApplication();
        return printed;
    }
    catch (const _com_error&)
    {
        TraceFailure("Exception occured while printing envelopes.");
        ReleaseWordApplication();
        return false;
    }
}
