// The main window's form description as it stands in the source tree.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#ifndef FIBSUM_TFORM1_DFM
#error "FIBSUM_TFORM1_DFM must name window/tform1.dfm"
#endif

namespace fibsum::fake {

inline std::string realDescription() {
    std::ifstream in(FIBSUM_TFORM1_DFM, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " FIBSUM_TFORM1_DFM);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace fibsum::fake
