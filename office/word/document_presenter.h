#pragma once

// What shows a document to the user once its application is handed over and made visible: the host installs one
// that opens the document in the desktop's own word processor. Without one, a visible application shows nothing, as
// on a machine without a display.

#include <memory>

namespace WordServer
{

class Application;
class Document;

class DocumentPresenter
{
public:
    virtual ~DocumentPresenter() = default;

    /// The application became visible with `document` in front.
    virtual void Show(Application& application, Document& document) = 0;
    /// The application quit: whatever shows its documents goes away.
    virtual void Quitting(Application& application) = 0;
};

/// Makes `presenter` the one in use and answers the one it replaces; null removes it.
std::shared_ptr<DocumentPresenter> InstallDocumentPresenter(std::shared_ptr<DocumentPresenter> presenter);
/// The presenter in use, or null.
DocumentPresenter* CurrentDocumentPresenter();

} // namespace WordServer
