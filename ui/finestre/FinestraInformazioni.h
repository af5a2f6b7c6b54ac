#pragma once

namespace brenvalo {

// The About box FormInformazioni, at most once; its credit line opens the
// web page window. (Declaration to be completed.)
class FinestraInformazioni {
public:
    // Shows the About box, creating it unless it exists.
    void Mostra();
};

} // namespace brenvalo
