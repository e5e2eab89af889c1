// Number against GMP's mpz_t: the same work on the same values of 6, 30 and 60 digits.
// GMP gets its best case: results and text buffers are allocated once, outside the loop.
#include "foundations/Number.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>

namespace {

// Digits that vary along the value; `salt` makes a second, different value.
std::string digits(int length, int salt = 0) {
    std::string s;
    for (int i = 0; i < length; ++i) s += char('1' + (i * 7 + salt) % 9);
    return s;
}

// Two values of the same length that differ only in the last digit, so a comparison
// has to walk all of them.
std::string nearTwin(const std::string& s) {
    std::string t = s;
    t.back() = t.back() == '9' ? '8' : char(t.back() + 1);
    return t;
}

struct Mpz {
    mpz_t v;
    Mpz() { mpz_init(v); }
    explicit Mpz(const std::string& s) { mpz_init_set_str(v, s.c_str(), 10); }
    ~Mpz() { mpz_clear(v); }
};

int length(const benchmark::State& state) { return int(state.range(0)); }

void BM_Add_Number(benchmark::State& state) {
    const Number a(digits(length(state))), b(digits(length(state), 3));
    for (auto _ : state) benchmark::DoNotOptimize(a + b);
}
void BM_Add_Gmp(benchmark::State& state) {
    const Mpz a(digits(length(state))), b(digits(length(state), 3));
    Mpz r;
    for (auto _ : state) {
        mpz_add(r.v, a.v, b.v);
        benchmark::DoNotOptimize(r.v);
    }
}

void BM_Subtract_Number(benchmark::State& state) {
    const Number a(digits(length(state), 5)), b(digits(length(state), 2));
    for (auto _ : state) benchmark::DoNotOptimize(a - b);
}
void BM_Subtract_Gmp(benchmark::State& state) {
    const Mpz a(digits(length(state), 5)), b(digits(length(state), 2));
    Mpz r;
    for (auto _ : state) {
        mpz_sub(r.v, a.v, b.v);
        benchmark::DoNotOptimize(r.v);
    }
}

void BM_Compare_Number(benchmark::State& state) {
    const std::string s = digits(length(state));
    const Number a(s), b(nearTwin(s));
    for (auto _ : state) benchmark::DoNotOptimize(a < b);
}
void BM_Compare_Gmp(benchmark::State& state) {
    const std::string s = digits(length(state));
    const Mpz a(s), b(nearTwin(s));
    for (auto _ : state) benchmark::DoNotOptimize(mpz_cmp(a.v, b.v));
}

void BM_MultiplyFloat_Number(benchmark::State& state) {
    const Number a(digits(length(state)));
    for (auto _ : state) benchmark::DoNotOptimize(a * 1.37f);
}
void BM_MultiplyFloat_Gmp(benchmark::State& state) {
    const Mpz a(digits(length(state)));
    Mpz r;
    for (auto _ : state) {
        mpz_set_d(r.v, mpz_get_d(a.v) * double(1.37f));
        benchmark::DoNotOptimize(r.v);
    }
}

void BM_ParseDigits_Number(benchmark::State& state) {
    const std::string s = digits(length(state));
    for (auto _ : state) benchmark::DoNotOptimize(Number(std::string_view(s)));
}
void BM_ParseDigits_Gmp(benchmark::State& state) {
    const std::string s = digits(length(state));
    Mpz r;
    for (auto _ : state) {
        mpz_set_str(r.v, s.c_str(), 10);
        benchmark::DoNotOptimize(r.v);
    }
}

void BM_StorageForm_Number(benchmark::State& state) {
    const Number a(digits(length(state)));
    for (auto _ : state) benchmark::DoNotOptimize(a.ConvertNumberToString());
}
void BM_StorageForm_Gmp(benchmark::State& state) {
    const Mpz a(digits(length(state)));
    char buf[128];
    for (auto _ : state) benchmark::DoNotOptimize(mpz_get_str(buf, 10, a.v));
}

// The display text has no GMP counterpart; its decimal text is the nearest work.
void BM_Display_Number(benchmark::State& state) {
    const Number a(digits(length(state)));
    for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
}
void BM_Display_Gmp(benchmark::State& state) {
    const Mpz a(digits(length(state)));
    char buf[128];
    for (auto _ : state) benchmark::DoNotOptimize(mpz_get_str(buf, 10, a.v));
}

}  // namespace

#define NUMBER_PAIR(name) \
    BENCHMARK(BM_##name##_Number)->Arg(6)->Arg(30)->Arg(60); \
    BENCHMARK(BM_##name##_Gmp)->Arg(6)->Arg(30)->Arg(60)

NUMBER_PAIR(Add);
NUMBER_PAIR(Subtract);
NUMBER_PAIR(Compare);
NUMBER_PAIR(MultiplyFloat);
NUMBER_PAIR(ParseDigits);
NUMBER_PAIR(StorageForm);
NUMBER_PAIR(Display);

BENCHMARK_MAIN();
