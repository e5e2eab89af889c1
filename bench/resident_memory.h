#pragma once
// Where the resident bytes of this process are, from /proc/self/smaps and the allocator's
// own account (glibc): the program's and libraries' pages read from their files, the
// main heap, other anonymous mappings (other threads' heaps, big blocks the allocator
// maps on their own, thread stacks), and inside the heaps what is in use and what is
// kept free for later. Zeros where there is no /proc.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

struct ResidentMemory {
    double rssMb = 0;
    double fileMb = 0;    // resident pages backed by a file (code, read-only data)
    double anonMb = 0;    // resident pages backed by nothing (heaps, stacks, written data)
    double programMb = 0; // of the program's own file, resident (its code mostly)
    double libsMb = 0;    // of the other files mapped: shared libraries, locale data
    double brkHeapMb = 0; // the main heap ([heap])
    double otherAnonMb = 0; // anonymous mappings with no name: other heaps, big blocks, stacks
    double stackMb = 0;
    // The allocator, over every arena.
    double arenaMb = 0;    // taken from the system for the heaps (not the big mapped blocks)
    double inUseMb = 0;    // handed out and not freed
    double freeMb = 0;     // free inside the heaps, kept for later (resident or not)
    double topFreeMb = 0;  // of that, at the top of the main heap: what trimming gives back first
    double mappedMb = 0;   // big blocks mapped on their own
    int arenas = 0;
    double otherArenasMb = 0; // taken by the arenas of threads other than the first
    int threads = 0;
    // The process so far: CPU in the kernel (page faults, the allocator's calls to the
    // system) and the pages faulted in.
    double systemCpuS = 0;
    double minorFaults = 0;

    static ResidentMemory now() {
        ResidentMemory m;
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        std::ifstream smaps("/proc/self/smaps");
        std::string line, name;
        bool anonymousRange = false;
        while (std::getline(smaps, line)) {
            if (line.empty()) continue;
            // A mapping's first line: "start-end perms offset dev inode [name]".
            if (std::isxdigit((unsigned char)line[0]) && line.find('-') < line.find(' ')) {
                std::istringstream in(line);
                std::string range, perms, offset, dev, inode;
                in >> range >> perms >> offset >> dev >> inode;
                name.clear();
                std::getline(in >> std::ws, name);
                anonymousRange = inode == "0";
                continue;
            }
            std::istringstream in(line);
            std::string key;
            double kb = 0;
            in >> key >> kb;
            const double mb = kb / 1024.0;
            if (key == "Rss:") {
                m.rssMb += mb;
                if (name == "[heap]") m.brkHeapMb += mb;
                else if (name == "[stack]") m.stackMb += mb;
                else if (name == program) m.programMb += mb;
                else if (anonymousRange && name.empty()) m.otherAnonMb += mb;
                else if (!anonymousRange) m.libsMb += mb;
            } else if (key == "Anonymous:") {
                m.anonMb += mb;
            }
        }
        m.fileMb = m.rssMb - m.anonMb;
        const struct mallinfo2 mi = mallinfo2();
        constexpr double MB = 1024.0 * 1024.0;
        m.arenaMb = double(mi.arena) / MB;
        m.inUseMb = double(mi.uordblks) / MB;
        m.freeMb = double(mi.fordblks) / MB;
        m.topFreeMb = double(mi.keepcost) / MB;
        m.mappedMb = double(mi.hblkhd) / MB;
        readArenas(m);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        m.systemCpuS = double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
        m.minorFaults = double(usage.ru_minflt);
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); it != std::filesystem::directory_iterator();
             it.increment(ec))
            ++m.threads;
        return m;
    }

    void report(benchmark::State& state) const {
        state.counters["rss_file_mb"] = fileMb;
        state.counters["rss_anon_mb"] = anonMb;
        state.counters["rss_program_mb"] = programMb;
        state.counters["rss_libs_mb"] = libsMb;
        state.counters["rss_brk_heap_mb"] = brkHeapMb;
        state.counters["rss_other_anon_mb"] = otherAnonMb;
        state.counters["rss_stack_mb"] = stackMb;
        state.counters["arena_mb"] = arenaMb;
        state.counters["heap_free_mb"] = freeMb;
        state.counters["heap_top_free_mb"] = topFreeMb;
        state.counters["mapped_mb"] = mappedMb;
        state.counters["arenas"] = arenas;
        state.counters["other_arenas_mb"] = otherArenasMb;
        state.counters["os_threads"] = threads;
        state.counters["system_cpu_s"] = systemCpuS;
        state.counters["minor_faults"] = minorFaults;
    }

private:
    // The allocator's report, one <heap nr="N"> per arena, each with the bytes it holds
    // from the system as <system type="current" size="...">.
    static void readArenas(ResidentMemory& m) {
        char* text = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&text, &size);
        if (!out) return;
        malloc_info(0, out);
        std::fclose(out);
        std::string_view rest(text, size);
        for (size_t at; (at = rest.find("<heap nr=\"")) != std::string_view::npos;) {
            rest.remove_prefix(at + 10);
            const bool first = rest.substr(0, 2) == "0\"";
            ++m.arenas;
            const std::string_view current = "<system type=\"current\" size=\"";
            const size_t c = rest.find(current);
            if (!first && c != std::string_view::npos && c < rest.find("</heap>"))
                m.otherArenasMb += std::strtod(std::string(rest.substr(c + current.size(), 20)).c_str(), nullptr) / (1024.0 * 1024.0);
        }
        std::free(text);
    }
};
