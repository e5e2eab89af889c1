// Number against GMP's mpz_t on the same operands: a pool of seeded random pairs of 6,
// 30, 60, 120 and 300 digits, some of whose sums carry out of the top digit. Every
// benchmark walks the whole pool, one pair per iteration, and consumes each result.
//
// GMP runs two ways: in place (one result made before the loop, as GMP is meant to be
// used) and with a fresh result made and cleared per operation. Number's value forms
// (a + b) make a fresh result; its in-place forms (acc += b) change an accumulator that
// holds a at the start of each batch, as GMP's mpz_add(acc, acc, b) does.
#include "foundations/Number.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kPairs = 16;

std::string randomDigits(std::mt19937_64& gen, int length) {
    std::string s(size_t(length), '0');
    s[0] = char('1' + gen() % 9);
    for (size_t i = 1; i < s.size(); ++i) s[i] = char('0' + gen() % 10);
    return s;
}

// Pairs of the same length, larger first. Every fourth pair sums past the top digit
// (both start with 9, the second all nines); every fourth differs only in the last
// digit, so a comparison walks every limb. A pool of twins has only pairs of that last
// kind: the worst case of a comparison, which a mixed pool averages away.
enum class Kind { Mixed, Twins };
struct Texts {
    std::vector<std::string> a, b;
    explicit Texts(int length, Kind kind = Kind::Mixed) {
        std::mt19937_64 gen(uint64_t(length) * 7919);
        for (size_t i = 0; i < kPairs; ++i) {
            std::string x = randomDigits(gen, length), y = randomDigits(gen, length);
            if (kind == Kind::Twins) {
                y = x;
                x.back() = x.back() == '9' ? '8' : char(x.back() + 1);
            } else if (i % 4 == 1) {
                x[0] = '9';
                y.assign(size_t(length), '9');
            } else if (i % 4 == 3) {
                y = x;
                x.back() = x.back() == '9' ? '8' : char(x.back() + 1);
            }
            if (x < y) std::swap(x, y);
            a.push_back(x);
            b.push_back(y);
        }
    }
};

struct Mpz {
    mpz_t v;
    Mpz() { mpz_init(v); }
    explicit Mpz(const std::string& s) { mpz_init_set_str(v, s.c_str(), 10); }
    Mpz(const Mpz& o) { mpz_init_set(v, o.v); }
    ~Mpz() { mpz_clear(v); }
};

template <class T> struct Pool {
    std::vector<T> a, b;
    explicit Pool(int length, Kind kind = Kind::Mixed) {
        const Texts t(length, kind);
        for (size_t i = 0; i < kPairs; ++i) {
            a.emplace_back(t.a[i]);
            b.emplace_back(t.b[i]);
        }
    }
};

int length(const benchmark::State& state) { return int(state.range(0)); }

// One pair of the pool per iteration, in turn.
template <class F> void eachPair(benchmark::State& state, F&& f) {
    size_t i = 0;
    for (auto _ : state) {
        f(i);
        i = (i + 1) % kPairs;
    }
}

// ---- add and subtract, value forms and GMP in place or fresh ----

void BM_Add_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        Number r = p.a[i] + p.b[i];
        benchmark::DoNotOptimize(r);
    });
}
void BM_Add_GmpInPlace(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    Mpz r;
    mpz_realloc2(r.v, mp_bitcnt_t(length(state)) * 4 + 128);
    eachPair(state, [&](size_t i) {
        mpz_add(r.v, p.a[i].v, p.b[i].v);
        benchmark::DoNotOptimize(r.v[0]);
    });
}
void BM_Add_GmpFresh(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    eachPair(state, [&](size_t i) {
        mpz_t r;
        mpz_init(r);
        mpz_add(r, p.a[i].v, p.b[i].v);
        benchmark::DoNotOptimize(r[0]);
        mpz_clear(r);
    });
}

void BM_Subtract_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        Number r = p.a[i] - p.b[i];
        benchmark::DoNotOptimize(r);
    });
}
void BM_Subtract_GmpInPlace(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    Mpz r;
    mpz_realloc2(r.v, mp_bitcnt_t(length(state)) * 4 + 128);
    eachPair(state, [&](size_t i) {
        mpz_sub(r.v, p.a[i].v, p.b[i].v);
        benchmark::DoNotOptimize(r.v[0]);
    });
}
void BM_Subtract_GmpFresh(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    eachPair(state, [&](size_t i) {
        mpz_t r;
        mpz_init(r);
        mpz_sub(r, p.a[i].v, p.b[i].v);
        benchmark::DoNotOptimize(r[0]);
        mpz_clear(r);
    });
}

// ---- accumulators: acc += b and acc -= b, timed by batches ----
// Each iteration applies one operation to each of a batch of 64 accumulators that held
// the pool's a values; the time reported is that of the whole batch. The accumulators of
// kRound batches are set back at once with the timer paused: a pause reads the CPU clock
// twice (about 1 us), more than one batch's reset (0.3 to 0.6 us), so paid once a round it
// keeps both out of the CPU column at a few hundredths of a nanosecond an operation. What
// the CPU column holds beside the batch is its two clock reads and the loop around it.

constexpr int kBatch = 64;
constexpr int kRound = 64;

// `acc` holds kRound * kBatch accumulators; reset(k) sets accumulator k back to its a value.
template <class Reset, class Apply>
void accumulate(benchmark::State& state, Reset reset, Apply apply) {
    int batch = kRound;
    for (auto _ : state) {
        if (batch == kRound) {
            state.PauseTiming();
            for (int k = 0; k < kRound * kBatch; ++k) reset(size_t(k));
            batch = 0;
            state.ResumeTiming();
        }
        const size_t first = size_t(batch) * kBatch;
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < kBatch; ++k) apply(size_t(k) % kPairs, first + size_t(k));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++batch;
    }
}

void BM_AddInPlace_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    std::vector<Number> acc(kRound * kBatch);
    accumulate(
        state, [&](size_t k) { acc[k] = p.a[k % kBatch % kPairs]; },
        [&](size_t i, size_t k) { benchmark::DoNotOptimize(acc[k] += p.b[i]); });
}
void BM_AddInPlace_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    std::vector<Mpz> acc(kRound * kBatch);
    accumulate(
        state, [&](size_t k) { mpz_set(acc[k].v, p.a[k % kBatch % kPairs].v); },
        [&](size_t i, size_t k) {
            mpz_add(acc[k].v, acc[k].v, p.b[i].v);
            benchmark::DoNotOptimize(acc[k].v[0]);
        });
}
void BM_SubtractInPlace_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    std::vector<Number> acc(kRound * kBatch);
    accumulate(
        state, [&](size_t k) { acc[k] = p.a[k % kBatch % kPairs]; },
        [&](size_t i, size_t k) { benchmark::DoNotOptimize(acc[k] -= p.b[i]); });
}
void BM_SubtractInPlace_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    std::vector<Mpz> acc(kRound * kBatch);
    accumulate(
        state, [&](size_t k) { mpz_set(acc[k].v, p.a[k % kBatch % kPairs].v); },
        [&](size_t i, size_t k) {
            mpz_sub(acc[k].v, acc[k].v, p.b[i].v);
            benchmark::DoNotOptimize(acc[k].v[0]);
        });
}

// ---- compare ----

void BM_Compare_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        benchmark::DoNotOptimize(Number::compare(p.a[i], p.b[i]));
    });
}
void BM_Compare_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    eachPair(state, [&](size_t i) {
        benchmark::DoNotOptimize(mpz_cmp(p.a[i].v, p.b[i].v));
    });
}

// Pairs equal but for the last digit, larger first or second in turn: every
// comparison walks every limb down to the last.
void BM_CompareTwins_Number(benchmark::State& state) {
    const Pool<Number> p(length(state), Kind::Twins);
    eachPair(state, [&](size_t i) {
        benchmark::DoNotOptimize(i % 2 ? Number::compare(p.b[i], p.a[i]) : Number::compare(p.a[i], p.b[i]));
    });
}
void BM_CompareTwins_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state), Kind::Twins);
    eachPair(state, [&](size_t i) {
        benchmark::DoNotOptimize(i % 2 ? mpz_cmp(p.b[i].v, p.a[i].v) : mpz_cmp(p.a[i].v, p.b[i].v));
    });
}

// ---- copy and add: x = base; x += bonus, into an accumulator that lives on ----

void BM_CopyAdd_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    Number acc;
    eachPair(state, [&](size_t i) {
        acc = p.a[i];
        acc += p.b[i];
        benchmark::DoNotOptimize(acc);
    });
}
void BM_CopyAdd_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    Mpz acc;
    eachPair(state, [&](size_t i) {
        mpz_set(acc.v, p.a[i].v);
        mpz_add(acc.v, acc.v, p.b[i].v);
        benchmark::DoNotOptimize(acc.v[0]);
    });
}

// ---- copy made and add: Number x = base; x += bonus, a value made fresh each time ----

void BM_CopyConstructAdd_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        Number x = p.a[i];
        x += p.b[i];
        benchmark::DoNotOptimize(x);
    });
}
void BM_CopyConstructAdd_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    eachPair(state, [&](size_t i) {
        mpz_t x;
        mpz_init_set(x, p.a[i].v);
        mpz_add(x, x, p.b[i].v);
        benchmark::DoNotOptimize(x[0]);
        mpz_clear(x);
    });
}

// ---- text: parse all digits, write all digits ----

void BM_ParseDigits_Number(benchmark::State& state) {
    const Texts t(length(state));
    eachPair(state, [&](size_t i) {
        Number r{std::string_view(t.a[i])};
        benchmark::DoNotOptimize(r);
    });
}
void BM_ParseDigits_Gmp(benchmark::State& state) {
    const Texts t(length(state));
    Mpz r;
    eachPair(state, [&](size_t i) {
        mpz_set_str(r.v, t.a[i].c_str(), 10);
        benchmark::DoNotOptimize(r.v[0]);
    });
}

// Both give all digits as a string the caller keeps: the storage form, and mpz_get_str
// into a buffer made once, then copied into the string.
void BM_AllDigits_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        std::string s = p.a[i].ConvertNumberToString();
        benchmark::DoNotOptimize(s.data());
    });
}
void BM_AllDigits_Gmp(benchmark::State& state) {
    const Pool<Mpz> p(length(state));
    std::vector<char> buf(size_t(length(state)) + 2);
    eachPair(state, [&](size_t i) {
        std::string s(mpz_get_str(buf.data(), 10, p.a[i].v));
        benchmark::DoNotOptimize(s.data());
    });
}

// The short display text ("1.234B") has no GMP counterpart: reported on its own.
void BM_Display_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        std::string s = p.a[i].ToString();
        benchmark::DoNotOptimize(s.data());
    });
}

// Scaling has no GMP counterpart of the same rounding either: reported on its own.
void BM_MultiplyFloat_Number(benchmark::State& state) {
    const Pool<Number> p(length(state));
    eachPair(state, [&](size_t i) {
        Number r = p.a[i] * 1.37f;
        benchmark::DoNotOptimize(r);
    });
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int digits : {6, 30, 60, 120, 300}) b->Arg(digits);
}

}  // namespace

BENCHMARK(BM_Add_Number)->Apply(sizes);
BENCHMARK(BM_Add_GmpInPlace)->Apply(sizes);
BENCHMARK(BM_Add_GmpFresh)->Apply(sizes);
BENCHMARK(BM_Subtract_Number)->Apply(sizes);
BENCHMARK(BM_Subtract_GmpInPlace)->Apply(sizes);
BENCHMARK(BM_Subtract_GmpFresh)->Apply(sizes);
BENCHMARK(BM_AddInPlace_Number)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_AddInPlace_Gmp)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_SubtractInPlace_Number)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_SubtractInPlace_Gmp)->Apply(sizes)->UseManualTime();
BENCHMARK(BM_Compare_Number)->Apply(sizes);
BENCHMARK(BM_Compare_Gmp)->Apply(sizes);
BENCHMARK(BM_CompareTwins_Number)->Apply(sizes);
BENCHMARK(BM_CompareTwins_Gmp)->Apply(sizes);
BENCHMARK(BM_CopyAdd_Number)->Apply(sizes);
BENCHMARK(BM_CopyAdd_Gmp)->Apply(sizes);
BENCHMARK(BM_CopyConstructAdd_Number)->Apply(sizes);
BENCHMARK(BM_CopyConstructAdd_Gmp)->Apply(sizes);
BENCHMARK(BM_ParseDigits_Number)->Apply(sizes);
BENCHMARK(BM_ParseDigits_Gmp)->Apply(sizes);
BENCHMARK(BM_AllDigits_Number)->Apply(sizes);
BENCHMARK(BM_AllDigits_Gmp)->Apply(sizes);
BENCHMARK(BM_Display_Number)->Apply(sizes);
BENCHMARK(BM_MultiplyFloat_Number)->Apply(sizes);

BENCHMARK_MAIN();
