#pragma once

// The application's options that the letters switch off while they type: checking spelling and grammar as you type.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class Options : public Com::DispatchObject<Options>
{
public:
    static const Com::DispatchTable<Options>& Table();

    explicit Options(Application& application);

    bool CheckSpellingAsYouType() const;
    void SetCheckSpellingAsYouType(bool on);
    bool CheckGrammarAsYouType() const;
    void SetCheckGrammarAsYouType(bool on);

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
