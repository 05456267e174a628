// The offer to finish a running job at once, for gems.
#pragma once

#include "src/ui/dialog/boostJob.hpp"

namespace vemdrel {

/// Returns at once. `onBoost` runs when the dialog has gone; it finishes the job and takes the payment.
void boostUserJob(const Job& job, const std::string& title, const std::string& desc, BoostJobDialog::OnPaid onBoost,
                  Action onCancel = {});

} // namespace vemdrel
