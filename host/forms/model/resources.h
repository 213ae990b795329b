#pragma once

// Finding the module's form resources and reading them once. The resource compiler embeds the readable files of
// resources/forms/<type>/<id>.txt under their type and id; hosts and tests without compiled resources register the
// texts themselves.

#include "host/forms/model/resource_layout.h"

#include <optional>
#include <string>

namespace Forms
{

namespace ResourceType
{
inline constexpr WORD Form = 312;
inline constexpr WORD PickList = 316;
inline constexpr WORD Record = 341;
inline constexpr WORD TabLabel = 342;
inline constexpr WORD Wizard = 350;
/// Column sets come under three types, looked for in this order.
inline constexpr WORD kColumnSets[] = {344, 328, 309};
} // namespace ResourceType

/// A text for a resource of a module, for hosts and tests that carry no compiled resources. A null module is any.
void RegisterResourceText(HINSTANCE module, WORD type, WORD id, std::string text);

std::optional<std::string> FindResourceText(HINSTANCE module, WORD type, WORD id);

/// The parsed resources, or null after tracing why not.
const FormLayout* LoadForm(HINSTANCE module, SHORT id);
std::optional<std::vector<PickListItem>> LoadPickList(HINSTANCE module, SHORT id);
std::optional<std::vector<ColumnLayout>> LoadColumnSet(HINSTANCE module, SHORT id);
std::optional<WizardLayout> LoadWizard(HINSTANCE module, SHORT id);

} // namespace Forms
