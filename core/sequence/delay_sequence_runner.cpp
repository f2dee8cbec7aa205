/*
 * Creates its routine on the first advance, then forwards to it.
 */
#include "core/sequence/delay_sequence_runner.h"

namespace GameLib::Sequence {

bool DelaySequenceRunner::MoveNext() {
  if (enumerator_) return enumerator_->MoveNext();
  // A factory that returned nothing is called again at another advance.
  if (func_) enumerator_ = func_();
  if (!enumerator_) return false;
  return enumerator_->MoveNext();
}

const eng::YieldValue& DelaySequenceRunner::Current() const {
  static const eng::YieldValue nothing;
  return nothing;
}

}  // namespace GameLib::Sequence
