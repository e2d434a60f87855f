#pragma once
// The wall and CPU time of each frame, measured with the GPU finished: what the
// frame-time display (F3), --bench and screenshots report. CPU time is the whole
// process's, so a software renderer's threads count too.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FrameTimes {
 public:
  // Marks the start of a frame; the frame before ends here.
  void frameBegins();
  // Marks the end of the frame begun last (call after glFinish).
  void frameEnds();

  struct Summary {
    std::size_t frames = 0;
    double fpsMedian = 0;
    double fpsOnePercentLow = 0;  // the rate of the slowest 1% of frames
    double wallMsMedian = 0;
    double cpuMsMedian = 0;
    double cpuMsMean = 0;
  };
  // Over every frame since the last clear.
  Summary summary() const;
  // One line for the frame-time display: the last half second's averages.
  const std::string& recentLine() const { return recentLine_; }
  void clear();

 private:
  struct Sample {
    double wall, cpu;  // seconds
  };
  std::vector<Sample> samples_;
  double wallStart_ = 0, cpuStart_ = 0;
  bool open_ = false;
  // The display's window: sums since the line was last written.
  double windowWall_ = 0, windowCpu_ = 0;
  int windowFrames_ = 0;
  std::string recentLine_ = "frame time: measuring";
};

}  // namespace engine
