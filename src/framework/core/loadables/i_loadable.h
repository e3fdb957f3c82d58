#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace Daxo {

// A job that must be finished before the next screen shows.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  // To the queue, two jobs with equal identifiers are the same job.
  virtual const std::string& identifier() const = 0;
  // Also true once disposed.
  virtual bool isDone() const = 0;
  virtual float progress() const = 0;
  // Such as "1.5/10 Mb"; empty when the job cannot tell.
  virtual std::string GetProgressBytesString() const = 0;
  // The work itself.
  virtual Routine GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Daxo
