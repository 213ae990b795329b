/*
 * Holds the process's one presenter in a function-local static: installing swaps the shared
 * pointer, and the lookup lends a raw pointer without sharing ownership.
 */
#include "office/word/document_presenter.h"

#include <utility>

namespace WordServer
{

namespace
{

std::shared_ptr<DocumentPresenter>& Installed()
{
    static std::shared_ptr<DocumentPresenter> presenter;
    return presenter;
}

} // namespace

std::shared_ptr<DocumentPresenter> InstallDocumentPresenter(std::shared_ptr<DocumentPresenter> presenter)
{
    return std::exchange(Installed(), std::move(presenter));
}

DocumentPresenter* CurrentDocumentPresenter()
{
    return Installed().get();
}

} // namespace WordServer
