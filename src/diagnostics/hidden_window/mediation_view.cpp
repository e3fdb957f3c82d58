/*
 * Draws the units of one ad type as rows, with a status line above the entry's arguments, and lets
 * a click toggle a unit's ignore mode. CreateView rebuilds the rows from the ad order and returns
 * the position below them, while Refresh rewrites only the status lines. Rows, order and units are
 * matched by index, so Refresh returns false when their counts differ, which tells the caller to
 * rebuild.
 */
#include "diagnostics/hidden_window/mediation_view.h"

#include <fmt/core.h>

#include "ads/ads_manager.h"
#include "diagnostics/hidden_window/layout.h"
#include "framework/basement/views/canvas_constructor.h"
#include "promo/house_ads/views/pointer_click_handler.h"

namespace Daxo {
namespace {

using ADS::AdStatus;
using ADS::AdType;

constexpr float kRowHeight = 60;
// Leaves a gap of 4 between rows that are 60 high.
constexpr float kRowPitch = 64;

// Breaks are dropped with no space in their place: "a", a break and "b" become "ab".
std::string OneLine(std::string text) {
  std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\r'; });
  return text;
}

const char* ColorTag(ADS::IAdStatus* unit) {
  constexpr AdStatus kInactive[] = {AdStatus::Pending, AdStatus::InitFailed, AdStatus::NotSupportedType,
                                    AdStatus::FirstStart};
  // Grey stands for a unit that is missing or in one of the inactive states, green for a ready
  // one, red for the rest.
  if (!unit || std::ranges::count(kInactive, unit->status()) > 0) return "<color=#646464ff>";
  return unit->IsReady() ? "<color=#008000ff>" : "<color=#ff0000ff>";
}

Color RowColor(AdType type) {
  if (type == AdType::Interstitial) return {0.9f, 1, 1};
  return type == AdType::Rewarded ? Color{0.9f, 0.9f, 1} : Color{1, 1, 0.9f};
}

}  // namespace

// The index counts from 0 and the text from 1. For index 0, level 2 and an Idle unit without an
// error, the text is "1.", the identifier, "lvl2" and the unit's info in brackets; Idle itself is
// not printed.
std::string GetStatusInfo(ADS::IAdStatus* status, int index, const ADS::IMediationInfo& mediaitonInfo) {
  std::string text = fmt::format("{}{}. {}</color>", ColorTag(status), index + 1, mediaitonInfo.identifier());
  if (mediaitonInfo.lvl() != 0) text += fmt::format(" lvl{}", mediaitonInfo.lvl());
  if (!status) return text + ":Pending";
  if (status->status() != AdStatus::Idle) text += ":" + Utils::NameOf(status->status());
  text += "(" + status->GetMediationInfo() + ")";
  if (const std::string error = status->GetError(); !error.empty()) text += "[" + OneLine(error) + "]";
  return text;
}

float MediationView::CreateView(float position) {
  for (Node* old : GetNode().Children()) old->Hide().Destroy();
  elements.clear();
  for (const ADS::IMediationInfo* entry : AdsManager::GetAdOrder(type)) {
    // The size before AddRow appends is the index of the new row, which its click handler keeps.
    AddRow(static_cast<int>(elements.size()), position, *entry);
    position += kRowPitch;
  }
  Refresh();
  return position;
}

void MediationView::AddRow(int index, float position, const ADS::IMediationInfo& entry) {
  Node& row = ui::AddPanel(GetNode(), "NetworkOne", RowColor(type), RowAt(position, kRowHeight)).GetNode();
  row.Add<ADS::TargetAd::PointerClickHandler>().OnClick({this, [this, index] { TogleIgnoreMode(index); }});
  elements.emplace_back(CanvasConstructor::AddText(row, {0, 0.5f}, {1, 1}));
  ui::Label& arguments = CanvasConstructor::AddText(row, {0, 0}, {1, 0.5f});
  arguments.text = OneLine(entry.arguments());
  arguments.size = 20;
  // The arguments are shown as they are, so a tag inside them is not taken as formatting.
  arguments.richText = false;
}

bool MediationView::Refresh() {
  const auto units = AdsManager::GetAdStatus(type);
  const auto entries = AdsManager::GetAdOrder(type);
  if (units.size() != elements.size() || entries.size() != elements.size()) return false;
  for (int i = 0; i < std::ssize(elements); ++i) elements[i]->text = GetStatusInfo(units[i], i, *entries[i]);
  return true;
}

bool MediationView::Refresh(const ADS::IAdStatus& changed) {
  const auto entries = AdsManager::GetAdOrder(type);
  // An identifier that is not in the order has no row here, so this returns false before any text
  // is rewritten.
  return std::ranges::count(entries, changed.GetIdentifier(), &ADS::IMediationInfo::identifier) > 0 && Refresh();
}

void MediationView::TogleIgnoreMode(int index) {
  const auto units = AdsManager::GetAdStatus(type);
  // The index dates from when the row was built. If the list has since become shorter, or holds
  // null at that place, the click does nothing.
  if (index < std::ssize(units) && units[index]) units[index]->ToggleIgnoreMode();
}

}  // namespace Daxo
