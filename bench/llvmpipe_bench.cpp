// How the software renderer compares with a real rasteriser: the triangles
// and lines of the grid house at 1920 x 1080, wire-frame and shaded, drawn by
// the renderer's own DrawBatches and by OpenGL ES 3 on Mesa's llvmpipe
// through EGL without a window (the same vertices, depth-tested, into a
// colour and depth target of the same size). Both are timed on 1 thread, 4
// threads and every core this process may run on (pin it with taskset), each
// thread count of llvmpipe in a child process of its own, as llvmpipe reads
// LP_NUM_THREADS once. One run prints the whole table with the load average.
//
//   taskset -c 0-3 build/llvmpipe_bench [rounds]
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/worker_pool.h"
#include "model/house_model.h"
#include "model/log_generation.h"
#include "platform/platform.h"
#include "platform/platform_surface.h"
#include "program/house_picture.h"
#include "renderer/palette.h"
#include "renderer/renderer.h"
#include "support/grid_house.h"
#include "ui/redraw.h"

namespace loghouse {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// One DrawBatches call of the redraw, with the drawing state it began in.
struct CapturedCall {
  std::vector<RenderBatch> batches;
  PixelRect viewport;
  int requestedColor = 15, lineStyle = 0, directDraw = 1, backgroundScheme = 0;
};

// The platform's surface, noting every batch it is handed.
class CapturingSurface : public PlatformSurface {
 public:
  explicit CapturingSurface(Platform& platform) : PlatformSurface(platform), render_(platform.render) {}
  void DrawBatch(const RenderBatch& batch) override {
    Note(std::span<const RenderBatch>(&batch, 1));
    PlatformSurface::DrawBatch(batch);
  }
  void DrawBatches(std::span<const RenderBatch> batches) override {
    Note(batches);
    PlatformSurface::DrawBatches(batches);
  }
  std::vector<CapturedCall> calls;

 private:
  void Note(std::span<const RenderBatch> batches) {
    CapturedCall call{{batches.begin(), batches.end()}, render_.viewport, render_.requestedColor,
                      render_.lineStyle, render_.directDraw, render_.backgroundScheme};
    calls.push_back(std::move(call));
  }
  RenderState& render_;
};

// The grid house's picture as the redraw hands it over.
std::vector<CapturedCall> CapturePicture(int shaded) {
  House house = test_support::GridHouse();
  LogTable logs;
  GenerateLogs(house, logs);
  auto platform = MakeHeadlessPlatform(kWidth, kHeight);
  CapturingSurface surface(*platform);
  Graphics g(surface);
  Drawing drawing;
  OpenGraphics(g);
  const HouseViewSettings shown;
  InstallHousePicture(g, drawing, house, shown, logs);
  StartHouseView(g);
  g.view.shadedView = shaded;
  RedrawAll(g);
  surface.calls.clear();
  RedrawAll(g);
  return std::move(surface.calls);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// The renderer: a cleared frame buffer, then every call of the picture.
double RendererMs(const std::vector<CapturedCall>& calls, int threads, int rounds) {
  SetWorkerThreads(threads);
  RenderState state;
  InitFrameBuffer(state, kWidth, kHeight);
  std::vector<double> times;
  for (int round = 0; round < rounds + 1; ++round) {
    const auto start = Clock::now();
    ClearFrameBuffer(state);
    for (const CapturedCall& call : calls) {
      SetBackgroundScheme(state, call.backgroundScheme);
      SetViewport(state, call.viewport.left, call.viewport.top, call.viewport.right, call.viewport.bottom);
      SetDirectDraw(state, call.directDraw);
      SetColor(state, call.requestedColor);
      state.lineStyle = call.lineStyle;
      DrawBatches(state, call.batches);
    }
    if (round > 0) times.push_back(Ms(start));  // the first round warms the caches and threads
  }
  SetWorkerThreads(0);
  return Median(times);
}

// The picture as OpenGL vertices: clip-space position, depth and colour.
struct GlVertex {
  float x, y, z;
  std::uint32_t rgba;
};

struct GlPicture {
  std::vector<GlVertex> triangles, lines;
};

GlPicture ToGl(const std::vector<CapturedCall>& calls) {
  std::int64_t low = INT64_MAX, high = INT64_MIN;
  for (const CapturedCall& call : calls)
    for (const RenderBatch& b : call.batches)
      for (const PixelDepth& p : b.points) low = std::min<std::int64_t>(low, p.depth), high = std::max<std::int64_t>(high, p.depth);
  const double range = high > low ? double(high - low) : 1.0;
  GlPicture picture;
  for (const CapturedCall& call : calls) {
    int colour = call.requestedColor;
    const auto vertex = [&](const RenderBatch& b, int index, int c) {
      const PixelDepth& p = b.points[std::size_t(index)];
      const std::uint32_t rgb = PaletteColor(RemapColor(c, call.backgroundScheme));
      const std::uint32_t rgba = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | 0xFF000000u;
      return GlVertex{float((p.x + call.viewport.left + 0.5) * 2.0 / kWidth - 1.0),
                      float(1.0 - (p.y + call.viewport.top + 0.5) * 2.0 / kHeight),
                      float((double(p.depth) - double(low)) * 2.0 / range - 1.0), rgba};
    };
    for (const RenderBatch& b : call.batches)
      for (const BatchOp& op : b.ops) switch (op.kind) {
          case BatchOpKind::color: colour = op.a; break;
          case BatchOpKind::lineStyle: break;
          case BatchOpKind::line3D:
          case BatchOpKind::line2D:
            picture.lines.push_back(vertex(b, op.a, colour));
            picture.lines.push_back(vertex(b, op.b, colour));
            break;
          case BatchOpKind::triangle:
            for (int index : {op.a, op.b, op.c}) picture.triangles.push_back(vertex(b, index, op.colour));
            colour = op.colour;
            break;
        }
  }
  return picture;
}

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
out vec4 shade;
void main() { gl_Position = vec4(position, 1.0); shade = colour; }
)";
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; }
)";

GLuint Compile(GLenum kind, const char* text) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

// Says why OpenGL could not be used; gives -1.
double Failed(const char* step) {
  std::fprintf(stderr, "llvmpipe_bench: %s failed (EGL error 0x%x)\n", step, unsigned(eglGetError()));
  return -1;
}

// OpenGL ES on llvmpipe with `threads` threads: the median milliseconds of a
// clear and both draws, finished; negative when no context could be made.
double LlvmpipeMs(const GlPicture& picture, int rounds, std::string& renderer) {
  const auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getDisplay) return Failed("eglGetPlatformDisplayEXT");
  EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return Failed("eglInitialize");
  // The picture goes into a frame buffer object: a context of no config
  // (EGL_KHR_no_config_context) serves, as the display may offer none.
  const EGLConfig config = EGL_NO_CONFIG_KHR;
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextWanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextWanted);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    return Failed("the context");
  renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));

  GLuint target[2];
  glGenRenderbuffers(2, target);
  glBindRenderbuffer(GL_RENDERBUFFER, target[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
  glBindRenderbuffer(GL_RENDERBUFFER, target[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
  GLuint frame = 0;
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target[1]);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return Failed("the frame buffer");
  glViewport(0, 0, kWidth, kHeight);

  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  glUseProgram(program);
  // Nearer is larger, as in the renderer; equal depth loses.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_GREATER);
  glClearDepthf(0.0f);

  GLuint buffers[2], arrays[2];
  glGenBuffers(2, buffers);
  glGenVertexArrays(2, arrays);
  const std::vector<GlVertex>* parts[2] = {&picture.triangles, &picture.lines};
  for (int k = 0; k < 2; ++k) {
    glBindVertexArray(arrays[k]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[k]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(parts[k]->size() * sizeof(GlVertex)), parts[k]->data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                          reinterpret_cast<const void*>(offsetof(GlVertex, rgba)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
  }
  std::vector<double> times;
  std::uint32_t pixel = 0;
  for (int round = 0; round < rounds + 1; ++round) {
    const auto start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindVertexArray(arrays[0]);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(picture.triangles.size()));
    glBindVertexArray(arrays[1]);
    glDrawArrays(GL_LINES, 0, GLsizei(picture.lines.size()));
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);  // waits for the frame
    if (round > 0) times.push_back(Ms(start));
  }
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
  eglTerminate(display);
  return Median(times);
}

// LlvmpipeMs in a child process with LP_NUM_THREADS = threads.
double LlvmpipeInChild(const GlPicture& picture, int threads, int rounds, std::string& renderer) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::string name;
    const double ms = LlvmpipeMs(picture, rounds, name);
    char text[256];
    const int length = std::snprintf(text, sizeof text, "%f %s", ms, name.c_str());
    if (write(pipeEnds[1], text, std::size_t(std::max(length, 0))) < 0) _exit(1);
    _exit(0);
  }
  close(pipeEnds[1]);
  char text[256] = {};
  std::size_t got = 0;
  for (ssize_t n; got + 1 < sizeof text && (n = read(pipeEnds[0], text + got, sizeof text - 1 - got)) > 0;)
    got += std::size_t(n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  double ms = -1;
  char name[200] = {};
  if (std::sscanf(text, "%lf %199[^\n]", &ms, name) >= 1) renderer = name;
  return ms;
}

int Main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  const int cores = std::max(1, CPU_COUNT(&allowed));
  const int columns[3] = {1, std::min(4, cores), std::min(cores, 16)};

  struct Row {
    const char* name;
    std::vector<CapturedCall> calls;
    GlPicture gl;
    double renderer[3], llvmpipe[3];
  };
  Row rows[2] = {{"wire frame", CapturePicture(0), {}, {}, {}}, {"shaded", CapturePicture(1), {}, {}, {}}};
  std::string glName = "none";
  for (Row& row : rows) row.gl = ToGl(row.calls);
  // Interleaved: every thread count of both rasterisers before the next.
  for (int c = 0; c < 3; ++c)
    for (Row& row : rows) {
      row.renderer[c] = RendererMs(row.calls, columns[c], rounds);
      row.llvmpipe[c] = LlvmpipeInChild(row.gl, columns[c], rounds, glName);
    }
  double load[3] = {};
  getloadavg(load, 3);
  std::printf("grid house at %d x %d, medians of %d rounds, %d cores allowed, load average %.2f %.2f %.2f\n",
              kWidth, kHeight, rounds, cores, load[0], load[1], load[2]);
  std::printf("OpenGL renderer: %s\n", glName.c_str());
  for (const Row& row : rows)
    std::printf("%s: %zu triangles, %zu lines\n", row.name, row.gl.triangles.size() / 3, row.gl.lines.size() / 2);
  std::printf("\n| | %d thread | %d threads | %d threads |\n|---|---|---|---|\n", columns[0], columns[1], columns[2]);
  for (const Row& row : rows) {
    std::printf("| %s, loghouse | %.2f ms | %.2f ms | %.2f ms |\n", row.name, row.renderer[0], row.renderer[1],
                row.renderer[2]);
    std::printf("| %s, llvmpipe | %.2f ms | %.2f ms | %.2f ms |\n", row.name, row.llvmpipe[0], row.llvmpipe[1],
                row.llvmpipe[2]);
    std::printf("| %s, ratio | %.2f | %.2f | %.2f |\n", row.name, row.renderer[0] / row.llvmpipe[0],
                row.renderer[1] / row.llvmpipe[1], row.renderer[2] / row.llvmpipe[2]);
  }
  return 0;
}

}  // namespace
}  // namespace loghouse

int main(int argc, char** argv) { return loghouse::Main(argc, argv); }
