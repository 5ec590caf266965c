#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-fuzz/, and runs each for a bounded time (FUZZ_SECONDS, 45 by default) from
# its seeds in tests/fuzz/seeds/. What a run finds is kept in build-fuzz/findings/ and fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-45}"
targets=(fuzz_amounts fuzz_pair_list_file fuzz_password fuzz_store_open)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DVARROW_FUZZ=ON
cmake --build build-fuzz --target "${targets[@]}"
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target, ${seconds} s"
    QT_QPA_PLATFORM=offscreen "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" \
        -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" "$corpus" "tests/fuzz/seeds/$target"
done
