// The interop share as this machine reaches it. The share (parameter 317) and drive X: are
// folders the path mapper knows, mounted by the system: no drive is connected here, no NET USE
// batch is written and no shell runs; the check only tells the log when the share is out of reach.
#pragma once

namespace kvb {

// For interop versions 2007 and later, or when force is set: when parameter 317 names a network
// share ("\\server\share"), checks that the share and drive X: lead to folders of this machine,
// and logs a warning for each that does not. Answers true when both were reached; false when
// nothing was checked or one was out of reach.
bool MapInteropDrive(bool force);

} // namespace kvb
