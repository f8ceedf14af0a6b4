// Plays games/game1/walkthrough.mvs in the real hub on the headless driver, one frame period at a
// time, drawing every frame at 1600 x 960 as the window would. Prints the work per frame (the
// step's own work plus the drawing), the slowest frames with their script lines, every game view
// redrawn whole against its anchors (a memcpy of the frame, a plain pixman draw of the same
// pictures), and the peak of the heap and of the resident set.
//   walkthrough_bench [--threads N] [--slowest N]
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mv/hub/testing/hub_driver.hpp"
#include "mv/stage/memory.hpp"
#include "mv/stage/library.hpp"
#include "mv/stage/software_renderer.hpp"
#include "mv/stage/stage.hpp"
#include "mv/testing/plain_compositor.hpp"
#include "mv/testing/script.hpp"

using namespace mv;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// One drawn frame: `logicMs` is the time of the command or time slice that led to it, `drawMs` the
// time to build and render its draw list.
struct Frame {
  int line;
  std::string step;
  double logicMs, drawMs;
  double total() const { return logicMs + drawMs; }
};

// Everything gathered during the timed playthrough. main sets `line` and `step` before it runs
// each script step, and draw() stamps them on the frames that step produces, so one step can own
// many frames.
struct Run {
  stage::SoftwareRenderer renderer{1600, 960};
  std::vector<Frame> frames;
  std::map<std::string, int> viewLines;  // game views seen, with the line that showed them first
  std::size_t peakHeap = 0, peakShown = 0, shownAtPeakHeap = 0;
  int peakLine = 0;
  int line = 0;
  std::string step;

  // `logicMs` is measured by the caller before the call. Only building the list and rendering it
  // count as drawing: the frame is pushed before the picture, heap and label accounting below, so
  // that work stays out of both times.
  void draw(testing::Driver& d, double logicMs) {
    auto t = Clock::now();
    const stage::DrawList list = d.stage().buildDrawList();
    renderer.render(list);
    frames.push_back({line, step, logicMs, msSince(t)});
    // Pixel bytes of the pictures on the stage (each once), beside the whole heap.
    std::vector<const stage::Image*> seen;
    // Items sharing one image object count once, compared by pointer at four bytes a pixel: a 100
    // x 50 picture placed three times adds 20,000 bytes.
    std::size_t shown = 0;
    for (const auto& item : list)
      if (std::find(seen.begin(), seen.end(), item.image.get()) == seen.end()) {
        seen.push_back(item.image.get());
        shown += item.image->pixels.size() * 4;
      }
    peakShown = std::max(peakShown, shown);
    const auto info = mallinfo2();
    // `uordblks` leaves out blocks that malloc maps separately, which is where big pixel buffers
    // tend to land, so `hblkhd` is added.
    const std::size_t heap = info.uordblks + info.hblkhd;  // mapped blocks too
    if (std::getenv("MV_HEAP_TRACE") && frames.size() % 100 == 0)
      std::fprintf(stderr, "frame %zu line %d heap %.1f MiB shown %.1f MiB retained %.1f\n", frames.size(), line,
                   static_cast<double>(heap) / 1048576.0, static_cast<double>(shown) / 1048576.0,
                   static_cast<double>(stage::Library::retainedBytes()) / 1048576.0);
    if (heap > peakHeap) {
      peakHeap = heap;
      shownAtPeakHeap = shown;
      peakLine = line;
    }
    std::string label;
    // A lookup that throws leaves `label` empty: the frame still counts, but no view is recorded
    // for it.
    try {
      label = d.currentLabel("gameMc");
    } catch (const std::exception&) {
    }
    if (!label.empty() && !viewLines.count(label)) viewLines[label] = line;
  }
};

// Takes a copy, so the caller's order survives the sort. An even count gives the upper middle
// value: 1, 2, 3, 4 yields 3. An empty list yields 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double medianMs(int runs, F&& f) {
  // Each run is timed on its own, so one interrupted run cannot shift the result as it would shift
  // a mean.
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    f();
    t.push_back(msSince(start));
  }
  return median(t);
}

}  // namespace

// Plays the script twice. The first pass uses wrapped commands that time and draw each frame, and
// notes where each view first appears; the second replays it with plain commands and stops at
// those lines to measure whole redraws. Returns 2 when the script does not parse and 1 when a step
// of the first pass fails.
int main(int argc, char** argv) {
  mv::stage::returnLargeBlocksToTheSystem();
  unsigned threads = 1;
  std::size_t slowest = 12;
  // Options are read in name and value pairs; an unknown pair is skipped, and so is a last
  // argument without a value.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--threads")) threads = static_cast<unsigned>(std::stoul(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--slowest")) slowest = std::stoul(argv[i + 1]);
  }
  std::ifstream in(MV_WALKTHROUGH);
  std::stringstream text;
  text << in.rdbuf();

  Run run;
  run.renderer.setMaxThreads(threads);
  testing::CommandTable table = testing::CommandTable::standard();
  // Time moves one frame period at a time, and every frame is drawn.
  auto wrap = [&](const char* name, bool timeSteps) {
    testing::Command c = *table.find(name);
    // Kept before `c.run` is replaced and captured by value, since the wrapper runs long after
    // this call has returned.
    auto original = c.run;
    c.run = [&run, original, timeSteps](testing::RunContext& ctx, const std::vector<std::string>& args) {
      if (!timeSteps) {
        auto t = Clock::now();
        original(ctx, args);
        run.draw(ctx.driver, msSince(t));
        return;
      }
      // The step's source text tells the two time commands apart: `frames` counts frames, while
      // the other is cut into slices of at most 33. A wait of 100 becomes 33, 33, 33 and 1, so
      // four frames are drawn.
      const bool frames = run.step.rfind("frames", 0) == 0;
      long n = std::stol(args[0]);
      for (long done = 0; done < n;) {
        auto t = Clock::now();
        if (frames) {
          ctx.driver.frames(1);
          done += 1;
        } else {
          const long chunk = std::min(n - done, 33L);
          ctx.driver.advance(chunk);
          done += chunk;
        }
        run.draw(ctx.driver, msSince(t));
      }
    };
    table.add(c);
  };
  // The script's screenshots are not the program's work: they are skipped, and nothing is written.
  for (testing::CommandTable* t : {&table}) {
    testing::Command shot = *t->find("shot");
    // The command stays in the table with an empty body, so scripts that use it still parse.
    shot.run = [](testing::RunContext&, const std::vector<std::string>&) {};
    t->add(shot);
  }
  // Loops over a copy because wrap() adds to the table meanwhile. The `expect` commands stay
  // unwrapped: they draw nothing and add no frame.
  for (const auto& c : std::vector<testing::Command>(table.commands()))
    if (c.name.rfind("expect", 0) != 0 && c.name != "shot") wrap(c.name.c_str(), c.name == "wait" || c.name == "frames");

  auto parsed = testing::parseScript(text.str(), "walkthrough.mvs", table);
  if (!parsed.ok()) {
    std::fprintf(stderr, "walkthrough.mvs:%d: %s\n", parsed.errors[0].line, parsed.errors[0].message.c_str());
    return 2;
  }
  testing::Driver d;
  d.start(hub::testing::hubSetup());
  testing::RunContext ctx{d};
  auto start = Clock::now();
  for (const auto& s : parsed.script.steps) {
    run.line = s.line;
    run.step = s.source;
    // Steps run one by one so that `run.line` and `run.step` are right when a wrapper reads them;
    // the shared context carries the driver from step to step.
    testing::Script one{"walkthrough.mvs", {s}};
    auto r = testing::runScript(one, table, ctx);
    if (!r.ok) {
      std::fprintf(stderr, "%s\n", r.message.c_str());
      return 1;
    }
  }
  // Also includes the accounting in draw() and the unwrapped steps, so it exceeds the sum of step
  // and drawing times.
  const double wallMs = msSince(start);

  std::vector<double> totals;
  double logic = 0, draw = 0;
  for (const auto& f : run.frames) {
    totals.push_back(f.total());
    logic += f.logicMs;
    draw += f.drawMs;
  }
  std::vector<double> sorted = totals;
  std::sort(sorted.begin(), sorted.end());
  // Truncates to an index: with 250 frames, 0.99 gives 247.5 and picks index 247. The clamp keeps
  // a `p` of 1 inside the list.
  auto pct = [&](double p) { return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))]; };

  // Both buffers are filled here, so the timed copies of 6,144,000 bytes do not pay for first
  // touching their pages.
  std::vector<std::uint32_t> a(1600 * 960, 0x11223344u), b(a.size());
  const double memcpyMs = medianMs(21, [&] { std::memcpy(b.data(), a.data(), a.size() * 4); });

  std::printf("walkthrough of game 1, %zu frames at 1600 x 960, drawing on %u thread(s)\n", run.frames.size(), threads);
  std::printf("  wall %.0f ms: steps %.0f ms, drawing %.0f ms\n", wallMs, logic, draw);
  std::printf("  per frame: median %.2f ms, p90 %.2f, p99 %.2f, max %.2f\n", pct(0.5), pct(0.9), pct(0.99), sorted.back());
  std::printf("  anchor: memcpy of a frame %.3f ms\n", memcpyMs);
  std::vector<Frame> worst = run.frames;
  std::sort(worst.begin(), worst.end(), [](const Frame& x, const Frame& y) { return x.total() > y.total(); });
  std::printf("  slowest frames (step + drawing):\n");
  for (std::size_t i = 0; i < std::min(slowest, worst.size()); ++i)
    std::printf("    %7.2f ms = %6.2f + %6.2f  line %d: %s\n", worst[i].total(), worst[i].logicMs, worst[i].drawMs,
                worst[i].line, worst[i].step.c_str());

  // Read before the second pass, so its driver and renderer are not in the peak. Linux reports
  // `ru_maxrss` in KiB, hence the single division by 1024.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("  peak heap in use %.1f MiB at line %d (pictures on the stage then %.1f MiB), peak resident %.1f MiB\n",
              static_cast<double>(run.peakHeap) / 1048576.0, run.peakLine, static_cast<double>(run.shownAtPeakHeap) / 1048576.0,
              static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::printf("  most picture bytes on the stage at once %.1f MiB\n", static_cast<double>(run.peakShown) / 1048576.0);

  // Each game view redrawn whole on one thread, as after a view change, against its anchors.
  std::printf("game views redrawn whole on one thread (median of 9):\n");
  std::printf("    %-10s %8s %8s %8s %8s\n", "view", "ms", "plain", "xmemcpy", "xplain");
  testing::Driver v;
  v.start(hub::testing::hubSetup());
  testing::RunContext vctx{v};
  testing::CommandTable plain = testing::CommandTable::standard();
  // Carries over the empty `shot`, so the replay writes no screenshots either.
  plain.add(*table.find("shot"));
  stage::SoftwareRenderer one(1600, 960);
  one.setMaxThreads(1);
  std::vector<double> ratios;
  std::size_t next = 0;
  std::vector<std::pair<int, std::string>> views;
  // The map is ordered by label; putting the line first lets the sort restore script order, which
  // the single forward walk with `next` relies on.
  for (const auto& [label, line] : run.viewLines) views.emplace_back(line, label);
  std::sort(views.begin(), views.end());
  for (const auto& s : parsed.script.steps) {
    testing::Script step{"walkthrough.mvs", {s}};
    if (!testing::runScript(step, plain, vctx).ok) break;
    // A loop, not a single test, because several views can first appear during one step.
    while (next < views.size() && views[next].first <= s.line) {
      // The view's first frames may still move: let it settle as the player would see it.
      v.frames(2);
      const stage::DrawList list = v.stage().buildDrawList();
      one.render(list);
      const double ms = medianMs(9, [&] {
        // The same list is rendered every time, so without this the renderer could reuse the last
        // frame and the sample would not be a whole redraw.
        one.invalidate();
        one.render(list);
      });
      const double plainMs = medianMs(9, [&] { (void)testing::drawPlainly(list, 1600, 960); });
      std::printf("    %-10s %8.2f %8.2f %8.1f %8.2f\n", views[next].second.c_str(), ms, plainMs, ms / memcpyMs,
                  ms / plainMs);
      ratios.push_back(ms / memcpyMs);
      ++next;
    }
  }
  std::printf("  views: median %.1f x memcpy, worst %.1f x\n", median(ratios),
              ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end()));
  return 0;
}
