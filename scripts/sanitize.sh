#!/usr/bin/env bash
# Builds and runs the tests under the sanitizers, headless:
#   asan  ${ASAN_BUILD_DIR:-build-asan}: AddressSanitizer and UndefinedBehaviorSanitizer,
#         the whole suite;
#   tsan  ${TSAN_BUILD_DIR:-build-tsan}: ThreadSanitizer, the script runner's tests
#         (CTest label "runner").
# Arguments pick the stages (default: tsan asan, so that the last CTest summary
# is the whole suite's). Every sanitizer report fails its test. KV_WERROR=ON in
# the environment builds with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

stages=("$@")
if [ ${#stages[@]} -eq 0 ]; then stages=(tsan asan); fi
for s in "${stages[@]}"; do
    case "$s" in
        asan|tsan) ;;
        *) echo "sanitize.sh: unknown stage '$s' (asan, tsan)" >&2; exit 2 ;;
    esac
done

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

# CTest reports its own time after its summary.
built() {
    echo "==> $1: configure and build took $((SECONDS - stage_start)) s"
}

configure() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKV_BUILD_BENCH=OFF -DKV_FUZZ=OFF -DKV_WERROR="${KV_WERROR:-OFF}" "$@"
}

run_asan() {
    local dir=${ASAN_BUILD_DIR:-build-asan}
    configure "$dir" -DKV_SANITIZE="address;undefined"
    nice cmake --build "$dir" -j "$jobs"
    built asan
    # Full allocation stacks: the leak suppressions name functions that the
    # fast unwinder cannot see past in libraries built without frame pointers.
    ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=30:check_initialization_order=1:strict_init_order=1" \
    LSAN_OPTIONS="suppressions=$root/tests/asan-leaks.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_tsan() {
    local dir=${TSAN_BUILD_DIR:-build-tsan}
    configure "$dir" -DKV_SANITIZE=thread
    # Only what the runner's tests need when each is an executable of its name
    # (its dependencies, such as the stand-in plug-in, come with it); else all.
    local tests targets
    mapfile -t tests < <(ctest --test-dir "$dir" -N -L runner | sed -n 's/^ *Test *#[0-9]*: *//p')
    if [ ${#tests[@]} -eq 0 ]; then
        echo "sanitize.sh: no tests labelled 'runner'" >&2
        return 1
    fi
    targets=$(ninja -C "$dir" -t targets all | sed -n 's/^\(bin\/[^:]*\): .*/\1/p')
    for t in "${tests[@]}"; do
        if ! grep -qx "bin/$t" <<<"$targets"; then
            tests=(all)
            break
        fi
    done
    nice cmake --build "$dir" -j "$jobs" --target "${tests[@]}"
    built tsan
    # The tests name the runner's suppression file in their own TSAN_OPTIONS.
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" -L runner
}

for s in "${stages[@]}"; do
    stage_start=$SECONDS
    echo "==> sanitizer run: $s"
    "run_$s"
done
