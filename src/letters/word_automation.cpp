/*
 * Calls Word through IDispatch to run macros and to close documents without saving. Both ways of
 * running a macro pass the arguments in reverse order and turn a failed call into a thrown
 * _com_error, with Word's own description where there is one. Closing is the exception: it
 * swallows the error, so it can be used while cleaning up.
 */
#include "src/letters/word_automation.h"

#include "include/platform/com/com_error.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"

#include <array>
#include <utility>

namespace Letters
{

int32_t gWordVersion = 0;

namespace
{

constexpr size_t kRunArguments = 30;
/// The locales with which the parent's "Run" is asked for and called.
constexpr LCID kNameLocale = 0x800;
constexpr LCID kCallLocale = 0x400;

/// Raises the error that a call reported through its exception record, whose texts are freed here.
[[noreturn]] void RaiseReported(EXCEPINFO& exception)
{
    // Built while the texts still exist. SysFreeString accepts null, so texts that were not filled
    // in need no test.
    const _com_error error(exception);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);
    throw error;
}

} // namespace

void RunMacro(IDispatch* word, const char* macro)
{
    // Word's Run takes a macro name and up to 30 arguments, which makes 31 slots; those not used
    // are marked as missing.
    std::array<VARIANT, kRunArguments + 1> arguments{};
    for (VARIANT& missing : arguments)
        missing = vtMissing;
    const _bstr_t name(macro);
    arguments.back().vt = VT_BSTR;
    // Lends the string without copying it. It still belongs to name, so the arguments must not be
    // cleared and name has to live until Invoke returns.
    arguments.back().bstrVal = name.copy(false);
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    VARIANT result{};
    EXCEPINFO exception{};
    const HRESULT answer = word->Invoke(Word::DispId::Application::kRun, IID_NULL, 0, DISPATCH_METHOD, &parameters,
                                        &result, &exception, nullptr);
    // Cleared before the checks, which may throw.
    VariantClear(&result);
    // Tested before the general failure, which would lose the reported texts.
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
    // These are plain copies that share strings and objects with arguments and name, and are not
    // cleared here. Arguments a and b for macro M are laid out as b, a, M.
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
    // Passing false hands the result over without a copy, so the returned object clears it.
    return _variant_t(result, false);
}

void CloseUnsaved(IDispatchPtr& document)
{
    if (!document)
        return;
    // The caller's pointer is emptied before the call, so it is null even if closing fails, and a
    // second call does nothing.
    const IDispatchPtr closing = std::exchange(document, nullptr);
    try
    {
        Dispatch::Call(closing, Word::DispId::Document::kClose, Word::wdDoNotSaveChanges);
    }
    catch (const _com_error&)
    {
        // Its Word has ended: nothing is left open.
    }
}

} // namespace Letters
