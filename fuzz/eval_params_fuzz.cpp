// The engine's weights file "params.txt": each weight is either read from the file or kept, whatever
// it held before.
#include "engine/eval_params.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lewomat;
    constexpr int32_t kFirst = 0x11111111, kSecond = 0x22222222;
    const std::filesystem::path file = zarna::fuzz::Scratch().Write("params.txt", {data, size});
    EvalParams first, second;
    first.Weights.fill(kFirst);
    second.Weights.fill(kSecond);
    ReadEvalParams(file, first);
    ReadEvalParams(file, second);
    for (size_t i = 0; i < EvalParams::kCount; ++i) {
        const bool kept = first.Weights[i] == kFirst && second.Weights[i] == kSecond;
        zarna::fuzz::Require(kept || first.Weights[i] == second.Weights[i], "a weight read is the file's");
    }
    return 0;
}
