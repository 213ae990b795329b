/*
 * Declares the collection through which clients count, add and open documents. It holds no list,
 * only a counted reference to the application, which keeps that object alive as long as a client
 * holds the collection.
 */
#pragma once

// The open documents of an application: new ones, and files opened by their content.

#include "include/platform/com/dispatch_object.h"

namespace WordServer
{

class Application;

class Documents : public Com::DispatchObject<Documents>
{
public:
    static const Com::DispatchTable<Documents>& Table();

    explicit Documents(Application& application);

    int32_t Count() const;
    // The four arguments are accepted but unused: the new document is blank whatever they say.
    IDispatchPtr Add(const VARIANT& templateName, const VARIANT& newTemplate, const VARIANT& documentType,
                     const VARIANT& visible);
    // Only the file name and the read-only flag have an effect.
    IDispatchPtr Open(const std::u16string& fileName, const VARIANT& confirmConversions, const VARIANT& readOnly,
                      const VARIANT& addToRecentFiles, const VARIANT& passwordDocument, const VARIANT& passwordTemplate,
                      const VARIANT& revert, const VARIANT& writePasswordDocument, const VARIANT& writePasswordTemplate,
                      const VARIANT& format, const VARIANT& encoding, const VARIANT& visible);

private:
    _com_ptr_t<Application> m_application;
};

} // namespace WordServer
