#include "office/word/word_registration.h"

#include "include/platform/word/constants.h"
#include "office/word/application.h"

namespace OfficeServers
{

WordRegistration::WordRegistration()
{
    m_classes.emplace_back(
        Com::ClassDescription{Word::kApplicationClass, Word::kApplicationVersionedProgId, Word::kApplicationProgId, {}},
        Com::MakeClassFactory([] {
            return IUnknownPtr(static_cast<IDispatch*>(Com::Make<WordServer::Application>().GetInterfacePtr()));
        }));
}

WordRegistration::~WordRegistration()
{
    // Instances that nobody told to quit end with the host, as the processes they stand for would.
    for (WordServer::Application* application : WordServer::Application::Running())
    {
        const _com_ptr_t<WordServer::Application> keep(application);
        application->Quit(vtMissing, vtMissing, vtMissing);
    }
}

std::unique_ptr<WordRegistration> RegisterWord()
{
    return std::make_unique<WordRegistration>();
}

} // namespace OfficeServers
