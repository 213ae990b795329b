#include "src/letters/word_automation.h"

#include "include/host/forms/messages.h"
#include "include/host/util/ops.h"
#include "include/host/util/tstring.h"
#include "include/platform/com/activation.h"
#include "include/platform/com/com_error.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/frame/module_instance.h"

#include <array>

namespace Letters
{

int32_t gWordVersion = 0;

namespace
{

constexpr char16_t kWordProgId[] = u"Word.Application";
constexpr SHORT kOfficeErrors = 1700;
constexpr SHORT kFixedWords = 1702;
constexpr SHORT kNotInstalled = 1;
constexpr SHORT kWordName = 7;
constexpr SHORT kWarning = 0;
constexpr size_t kRunArguments = 30;
/// The locales with which the parent's "Run" is asked for and called.
constexpr LCID kNameLocale = 0x800;
constexpr LCID kCallLocale = 0x400;

void Trace(const char* format, const char* progId, HRESULT result, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where)(format, progId,
                                                                                           static_cast<int>(result));
}

/// Raises the error that a call reported through its exception record, whose texts are freed here.
[[noreturn]] void RaiseReported(EXCEPINFO& exception)
{
    const _com_error error(exception);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    throw error;
}

} // namespace

HRESULT StartWord(IDispatchPtr& word)
{
    word = nullptr;
    CLSID clsid{};
    HRESULT result = CLSIDFromProgID(kWordProgId, &clsid);
    if (FAILED(result))
    {
        Trace("Office Integration Failure: Could not get CLSID from Prog ID %s.\n", "Word.Application", result);
        return result;
    }
    IDispatch* created = nullptr;
    result = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&created));
    if (FAILED(result))
    {
        Trace("Office Integration Failure: CoCreateInstance failed. Prog ID = %s, HRESULT = %d\n", "Word.Application",
              result);
        return result;
    }
    word = IDispatchPtr(created, false);
    return result;
}

void ShowOfficeError(SHORT id)
{
    WarnMsgO(kWarning, {}, GetModuleInstance(), kOfficeErrors, id, false);
}

void ShowOfficeError(SHORT id, const char* parameter)
{
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kOfficeErrors, id);
    Util::TString<char> shown;
    shown.ReplaceParams(text, parameter);
    LHWarnMsgO(kWarning, {}, shown.c_str(), false);
}

void ShowWordNotInstalled()
{
    Util::TString<char> name;
    name.LoadStringA(GetModuleInstance(), kFixedWords, kWordName);
    Util::TString<char> text;
    text.LoadStringA(GetModuleInstance(), kOfficeErrors, kNotInstalled);
    Util::TString<char> shown;
    shown.ReplaceParams(text, name.c_str(), name.c_str());
    LHWarnMsgO(kWarning, {}, shown.c_str(), false);
}

void RunMacro(IDispatch* word, const char* macro)
{
    std::array<VARIANT, kRunArguments + 1> arguments{};
    for (VARIANT& missing : arguments)
        missing = vtMissing;
    const _bstr_t name(macro);
    arguments.back().vt = VT_BSTR;
    arguments.back().bstrVal = name.copy(false);
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    VARIANT result{};
    EXCEPINFO exception{};
    const HRESULT answer = word->Invoke(Word::DispId::Application::kRun, IID_NULL, 0, DISPATCH_METHOD, &parameters,
                                        &result, &exception, nullptr);
    VariantClear(&result);
    if (answer == DISP_E_EXCEPTION)
        RaiseReported(exception);
    if (FAILED(answer))
        _com_issue_error(answer);
}

_variant_t RunMacroOnParent(IDispatch* word, const char* macro, const std::vector<_variant_t>& arguments)
{
    std::u16string runName(u"Run");
    LPOLESTR names[] = {runName.data()};
    DISPID run = 0;
    HRESULT answer = word->GetIDsOfNames(IID_NULL, names, 1, kNameLocale, &run);
    if (FAILED(answer))
        _com_issue_error(answer);
    const IDispatchPtr parent = Dispatch::Get<IDispatchPtr>(word, Word::DispId::Application::kParent);
    // DISPPARAMS holds the last argument first; the macro's name comes before its own arguments.
    std::vector<VARIANT> reversed;
    reversed.reserve(arguments.size() + 1);
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument)
        reversed.push_back(*argument);
    const _variant_t name(macro);
    reversed.push_back(name);
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    VARIANT result{};
    EXCEPINFO exception{};
    answer = parent->Invoke(run, IID_NULL, kCallLocale, DISPATCH_METHOD, &parameters, &result, &exception, nullptr);
    if (answer == DISP_E_EXCEPTION)
        RaiseReported(exception);
    if (FAILED(answer))
        _com_issue_error(answer);
    return _variant_t(result, false);
}

} // namespace Letters
