/*
 * Reports once a frame, in the routines phase, on the job that Follow last pointed to. The job's
 * own progress is folded into a share of the whole queue, eased, and passed to the scene loader,
 * while its byte text goes to the status line.
 */
#include "framework/core/loadables/loading_reporter.h"

#include "framework/core/localization/localization_manager.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "framework/core/status/service_message.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"

namespace Daxo {

// Only a reference to the list is kept, so the list must outlive the reporter.
LoadingReporter::LoadingReporter(const std::vector<std::shared_ptr<ILoadable>>& jobs) : jobs_(jobs) {
  Frame::On(Phase::Routines) += {this, &LoadingReporter::Report};
}

LoadingReporter::~LoadingReporter() { HideMessage(); }

void LoadingReporter::Report() {
  if (index_ >= jobs_.size()) return;
  const std::shared_ptr<ILoadable> job = jobs_[index_];
  // With four jobs, index 1 and that job half done, this is (1 + 0.5) / 4 = 0.375.
  const float reached = (static_cast<float>(index_) + job->progress()) / static_cast<float>(jobs_.size());
  shown_ = Approach(shown_, reached, Clock::Delta());
  ShowAmount(job->GetProgressBytesString());
  // Last, since a handler may complete the transition and so destroy this reporter.
  SceneManagement::SceneLoaderBase::ChangeLoadProgress(shown_);
}

void LoadingReporter::ShowAmount(const std::string& amount) {
  if (amount.empty()) return HideMessage();
  if (message_.empty()) CreateUpdateMessage();
  ServiceMessage::Show(amount + " " + message_);
}

void LoadingReporter::CreateUpdateMessage() {
  message_ = LocalizationManager::GetLanguage() == Languages::Language::Russian
                 ? " Пожалуйста, подождите, скачивается обновление."
                 : " Please wait, the update is downloading.";
  ServiceMessage::Show(message_)
      .SetPosition(ServiceMessage::Anchor::LowerCentre)
      .SetAlligment(ServiceMessage::Anchor::UpperRight);
}

void LoadingReporter::HideMessage() {
  // message_ is emptied as it is tested, so a repeated call does not hide a status line somebody
  // else has since put up.
  if (!std::exchange(message_, {}).empty()) ServiceMessage::Hide();
}

}  // namespace Daxo
