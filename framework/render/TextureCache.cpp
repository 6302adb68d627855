#include "framework/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <thread>
#include <unordered_set>

#include "framework/io/FileRevisions.h"
#include "framework/io/PerfCounters.h"
#include "framework/io/Resources.h"
#include "framework/render/Damage.h"
#include "framework/render/GradientTexture.h"
#include "framework/render/MissingAssets.h"
#include "framework/render/PixelMemory.h"
#include "framework/render/PngFile.h"
#include "framework/render/ScaledTextures.h"

namespace fw {

namespace {
constexpr int kStandInSize = 64;
constexpr int kStandInCell = 8;
// Gradients not drawn for this many look-ups are dropped (a bar being painted makes a new
// gradient every frame).
constexpr std::uint64_t kGradientKeep = 240;
// Worker threads decoding images side by side, at most.
constexpr unsigned kDecoders = 8;
// Workers decoding ahead, per call of `prefetch`.
constexpr unsigned kPrefetchWorkers = 3;
// Pixels of prefetched images one frame takes into the cache, at most (at least one image).
constexpr std::int64_t kAdoptBytesPerFrame = 12ll << 20;

std::uint64_t identity_of(const std::string& resource_path) {
  SignatureHash h;
  h.text("image:" + resource_path);
  // A file rewritten during the run is another image (its stretched copies are others too).
  if (const std::uint64_t revision = file_revisions::of(resource_path))
    h.text("#" + std::to_string(revision));
  return h.value();
}

std::int64_t bytes_of(const TextureCache::Entry& e) {
  return static_cast<std::int64_t>(e.width) * e.height * 4;
}
}  // namespace

// An image being decoded ahead (see `prefetch`), and a worker decoding a batch of them.
struct TextureCache::Prefetch {
  std::string path;
  std::string file;
  PngHeader header;
  SDL_Texture* texture = nullptr;
  // The pixels, allocated and decoded by the worker, so the frames meanwhile pay for neither.
  std::unique_ptr<std::uint8_t[]> buffer;
  // Software renderer: the memory the texture's own pixels will take, faulted in by the worker
  // too, so making the texture costs the frame only SDL's zero fill and the copy.
  bool prepare_block = false;
  void* texture_block = nullptr;
  int pitch = 0;
  bool opaque = false;
  bool ok = false;
  // 0 waiting, 1 being decoded, 2 decoded (or given up).
  std::atomic<int> state{0};
  bool adopted = false;

  // What SDL asks for beyond the pixels themselves (its alignment of them) fits in this.
  static constexpr std::size_t kBlockSlack = 256;

  ~Prefetch() {
    if (texture_block) pixel_memory::release(texture_block);
  }
  std::size_t pixel_bytes() const { return static_cast<std::size_t>(header.width) * header.height * 4; }

  // Takes the job if nobody has; true when this caller decoded it.
  bool run() {
    int waiting = 0;
    if (!state.compare_exchange_strong(waiting, 1)) return false;
    pitch = header.width * 4;
    buffer.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(pitch) * header.height]);
    ok = buffer && decode_png(file, header, buffer.get(), pitch, &opaque);
    if (ok && prepare_block) texture_block = pixel_memory::prepare(pixel_bytes() + kBlockSlack);
    state.store(2, std::memory_order_release);
    return true;
  }
};

struct TextureCache::Prefetcher {
  std::vector<std::shared_ptr<Prefetch>> jobs;
  std::atomic<std::size_t> next{0};
  std::atomic<unsigned> running{0};
  std::vector<std::thread> threads;

  bool done() const { return running.load(std::memory_order_acquire) == 0; }
  void join() {
    for (std::thread& t : threads) t.join();
    threads.clear();
  }
};

void TextureCache::account(SDL_Texture* texture, int sign) {
  if (!texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  PerfCounters::add_texture_bytes(static_cast<std::int64_t>(sign) * w * h * 4);
}

bool TextureCache::is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), software_(is_software(renderer)) {}

SDL_Texture* TextureCache::lockable_texture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque,
                                            std::uint64_t* id, const std::string& identity) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (t && SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (t && opaque) *opaque = ScaledTextures::is_opaque(argb);
  SDL_FreeSurface(argb);
  if (t && id) {
    SignatureHash h;
    h.text(identity);
    *id = h.value();
  }
  return t;
}

void TextureCache::keep(SDL_Texture* texture, Entry& e) {
  e.texture = texture;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  account(texture, 1);
  bytes_ += bytes_of(e);
  e.last_use = frame_;
}

void TextureCache::release(Entry& e) {
  if (!e.texture || e.stand_in) return;
  account(e.texture, -1);
  SDL_DestroyTexture(e.texture);
  bytes_ -= bytes_of(e);
  e.texture = nullptr;
}

TextureCache::~TextureCache() {
  // The jobs no worker has started are called off (nothing will be drawn any more); the workers
  // finish the ones they are on, which write into buffers the jobs hold, before those go.
  for (auto& [path, job] : prefetching_) {
    int waiting = 0;
    job->state.compare_exchange_strong(waiting, 2);
  }
  for (auto& p : prefetchers_) p->join();
  prefetching_.clear();
  prefetchers_.clear();
  for (auto& [path, e] : images_) {
    if (e.stand_in) continue;
    release(e);
    PerfCounters::add_resources(-1);
  }
  for (auto& [key, g] : gradients_) {
    account(g.texture, -1);
    SDL_DestroyTexture(g.texture);
  }
  if (stand_in_.texture) {
    account(stand_in_.texture, -1);
    SDL_DestroyTexture(stand_in_.texture);
  }
}

const TextureCache::Entry& TextureCache::stand_in() {
  if (stand_in_.texture) return stand_in_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kStandInSize, kStandInSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    const Uint32 magenta = SDL_MapRGBA(s->format, 230, 30, 200, 255);
    const Uint32 dark = SDL_MapRGBA(s->format, 40, 20, 40, 255);
    for (int cy = 0; cy < kStandInSize; cy += kStandInCell)
      for (int cx = 0; cx < kStandInSize; cx += kStandInCell) {
        SDL_Rect cell{cx, cy, kStandInCell, kStandInCell};
        SDL_FillRect(s, &cell, ((cx + cy) / kStandInCell) % 2 ? dark : magenta);
      }
    stand_in_.texture = software_
                            ? lockable_texture(renderer_, s, &stand_in_.opaque, &stand_in_.id, "stand-in")
                            : SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  if (stand_in_.texture) {
    SDL_SetTextureScaleMode(stand_in_.texture, SDL_ScaleModeNearest);
    account(stand_in_.texture, 1);
  }
  stand_in_.width = stand_in_.height = kStandInSize;
  stand_in_.stand_in = true;
  return stand_in_;
}

TextureCache::Entry TextureCache::missing(const std::string& resource_path) {
  MissingAssets::report("image", resource_path);
  return stand_in();
}

SDL_Texture* TextureCache::png_texture(int width, int height, bool* opaque,
                                       const std::function<bool(void*, int, bool*)>& decode_into) {
  if (software_) {
    // Decoded into the texture's own pixels.
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    const bool ok = SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0 && decode_into(pixels, pitch, opaque);
    if (pixels) SDL_UnlockTexture(t);
    if (!ok) {
      SDL_DestroyTexture(t);
      return nullptr;
    }
    return t;
  }
  const std::size_t pitch = static_cast<std::size_t>(width) * 4;
  std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[pitch * static_cast<std::size_t>(height)]);
  if (!decode_into(pixels.get(), static_cast<int>(pitch), opaque)) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t && SDL_UpdateTexture(t, nullptr, pixels.get(), static_cast<int>(pitch)) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  return t;
}

bool TextureCache::load_pixels(const std::string& resource_path, Entry& e) {
  const std::string file = Resources::resolve(resource_path).string();
  PngHeader header;
  if (read_png_header(file, header)) {
    bool opaque = false;
    SDL_Texture* t = png_texture(
        header.width, header.height, &opaque,
        [&](void* pixels, int pitch, bool* op) { return decode_png(file, header, pixels, pitch, op); });
    if (t) {
      e.width = header.width;
      e.height = header.height;
      e.opaque = opaque;
      keep(t, e);
      return true;
    }
  }
  // Other kinds of image, and files libpng refuses, as SDL_image reads them.
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) return false;
  bool opaque = false;
  SDL_Texture* t = software_ ? lockable_texture(renderer_, surface, &opaque, nullptr, {})
                             : SDL_CreateTextureFromSurface(renderer_, surface);
  e.width = surface->w;
  e.height = surface->h;
  SDL_FreeSurface(surface);
  if (!t) return false;
  e.opaque = opaque;
  keep(t, e);
  return true;
}

void TextureCache::forget_rewritten() {
  const std::uint64_t now = file_revisions::epoch();
  if (now == revisions_seen_) return;
  // A file written again may decode now.
  undecodable_.clear();
  for (const std::string& file : file_revisions::changed_since(revisions_seen_)) {
    auto it = images_.find(file);
    if (it == images_.end()) continue;
    if (!it->second.stand_in) {
      release(it->second);
      PerfCounters::add_resources(-1);
    }
    images_.erase(it);
  }
  revisions_seen_ = now;
}

const TextureCache::Entry& TextureCache::get(const std::string& resource_path) {
  forget_rewritten();
  if (!prefetching_.empty()) adopt_pending(resource_path);
  if (auto it = images_.find(resource_path); it != images_.end()) return it->second;
  Entry e;
  e.id = identity_of(resource_path);
  if (resource_path.empty() || !load_pixels(resource_path, e))
    return images_.emplace(resource_path, missing(resource_path)).first->second;
  PerfCounters::add_resources(1);
  return images_.emplace(resource_path, e).first->second;
}

SDL_Texture* TextureCache::texture(const std::string& resource_path) {
  get(resource_path);
  Entry& e = images_.find(resource_path)->second;
  if (e.stand_in) return e.texture;
  if (!e.texture && !load_pixels(resource_path, e)) {
    // Gone since it was first read: the stand-in from now on.
    const std::uint64_t id = e.id;
    e = missing(resource_path);
    e.id = id;
    PerfCounters::add_resources(-1);
    return e.texture;
  }
  e.last_use = frame_;
  return e.texture;
}

bool TextureCache::ready(const std::string& resource_path) const {
  if (auto job = prefetching_.find(resource_path); job != prefetching_.end())
    return job->second->state.load(std::memory_order_acquire) == 2;
  if (undecodable_.count(resource_path)) return true;
  auto it = images_.find(resource_path);
  return it != images_.end() && (it->second.texture || it->second.stand_in);
}

void TextureCache::touch(const std::string& resource_path) {
  if (auto it = images_.find(resource_path); it != images_.end() && it->second.texture)
    it->second.last_use = frame_;
}

struct TextureCache::Decoded {
  const std::string* path = nullptr;
  std::string file;
  PngHeader header;
  bool resident = false;  // the image has its pixels already: only `then` is to be done
  SDL_Texture* texture = nullptr;
  std::unique_ptr<std::uint8_t[]> buffer;  // accelerated renderer: the pixels before upload
  void* pixels = nullptr;
  int pitch = 0;
  bool opaque = false;
  bool ok = false;
  SDL_Surface* view = nullptr;  // the pixels as a surface, for `then`
  AfterDecode::result_type then;
};

void TextureCache::preload(const std::vector<const std::string*>& paths, bool let_go_too,
                           const AfterDecode& after) {
  forget_rewritten();
  std::vector<Decoded> jobs;
  std::unordered_set<std::string_view> seen;
  std::size_t decodes = 0;
  for (const std::string* p : paths) {
    if (!p || p->empty()) continue;
    const auto it = images_.find(*p);
    // Most of a frame's images are known already, and passed over before anything else (every
    // frame probes its list through here): those with pixels unless something is to be made
    // of them, and those let go unless asked for (and not while a worker decodes one ahead).
    if (it != images_.end()) {
      const Entry& e = it->second;
      if (e.stand_in) continue;
      if (e.texture ? !software_ || !after : !let_go_too || prefetching_.count(*p)) continue;
    }
    if (!seen.insert(*p).second) continue;
    Decoded d;
    d.path = p;
    if (it != images_.end() && it->second.texture) {
      // Its pixels are here; only what is to be made of them is left.
      d.resident = true;
      d.header = {it->second.width, it->second.height};
      jobs.push_back(std::move(d));
      continue;
    }
    d.file = Resources::resolve(*p).string();
    if (!read_png_header(d.file, d.header)) continue;
    jobs.push_back(std::move(d));
    ++decodes;
  }
  // One image is decoded as `get` would; only several gain from threads.
  if (decodes < 2 && (!after || jobs.size() < 2)) return;
  // The largest first: the frame waits for the longest decode, so it starts at once.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Decoded& a, const Decoded& b) {
    return static_cast<std::int64_t>(a.header.width) * a.header.height >
           static_cast<std::int64_t>(b.header.width) * b.header.height;
  });
  // The textures are made and locked here (SDL is not called from the workers), one after
  // another, and each is handed to the workers as soon as it is ready: making a texture (SDL
  // fills its new pixels with zeros) and decoding the ones before it go on side by side.
  std::mutex lock;
  std::condition_variable handed_over;
  std::size_t ready = 0;  // jobs ready to be worked on, under `lock`
  std::size_t next = 0;   // the next job to work on, under `lock`
  auto work = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock<std::mutex> hold(lock);
        handed_over.wait(hold, [&] { return next < ready || next == jobs.size(); });
        if (next == jobs.size()) return;
        i = next++;
      }
      Decoded& d = jobs[i];
      if (!d.resident) d.ok = d.pixels && decode_png(d.file, d.header, d.pixels, d.pitch, &d.opaque);
      if (d.then) d.then(d.ok ? d.view : nullptr);
    }
  };
  const unsigned threads = std::min<unsigned>(
      {kDecoders, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(jobs.size())});
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work);
  for (Decoded& d : jobs) {
    if (d.resident) {
      d.texture = images_.find(*d.path)->second.texture;
      d.ok = SDL_LockTexture(d.texture, nullptr, &d.pixels, &d.pitch) == 0;
      if (!d.ok) d.pixels = nullptr;
    } else if (software_) {
      d.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    d.header.width, d.header.height);
      if (d.texture && SDL_LockTexture(d.texture, nullptr, &d.pixels, &d.pitch) != 0) d.pixels = nullptr;
    } else {
      d.pitch = d.header.width * 4;
      // Out of memory, the image is left to `get` (the workers are running: nothing may throw).
      d.buffer.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(d.pitch) * d.header.height]);
      d.pixels = d.buffer.get();
    }
    if (after && d.pixels && software_) {
      d.view = SDL_CreateRGBSurfaceWithFormatFrom(d.pixels, d.header.width, d.header.height, 32, d.pitch,
                                                  SDL_PIXELFORMAT_ARGB8888);
      if (d.view) d.then = after(*d.path);
    }
    {
      std::lock_guard<std::mutex> hold(lock);
      ++ready;
    }
    handed_over.notify_one();
  }
  // Every job is handed over: no worker waits any more.
  handed_over.notify_all();
  // This thread works too.
  work();
  for (std::thread& t : workers) t.join();
  for (Decoded& d : jobs) {
    if (d.view) SDL_FreeSurface(d.view);
    if (d.resident) {
      if (d.pixels) SDL_UnlockTexture(d.texture);
      continue;
    }
    if (software_) {
      if (d.pixels) SDL_UnlockTexture(d.texture);
    } else if (d.ok) {
      d.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    d.header.width, d.header.height);
      d.ok = d.texture && SDL_UpdateTexture(d.texture, nullptr, d.pixels, d.pitch) == 0;
    }
    auto it = images_.find(*d.path);
    if (!d.ok) {
      if (d.texture) SDL_DestroyTexture(d.texture);
      // Left to `get`, which tries SDL_image and reports what is missing; an image whose
      // pixels were let go is settled now, before it is drawn.
      if (it != images_.end()) texture(*d.path);
      continue;
    }
    if (it == images_.end()) {
      Entry e;
      e.id = identity_of(*d.path);
      it = images_.emplace(*d.path, e).first;
      PerfCounters::add_resources(1);
    }
    Entry& e = it->second;
    e.width = d.header.width;
    e.height = d.header.height;
    e.opaque = d.opaque;
    keep(d.texture, e);
  }
}

// --- decoding ahead ---

void TextureCache::prefetch(const std::vector<const std::string*>& paths) {
  forget_rewritten();
  auto batch = std::make_unique<Prefetcher>();
  std::unordered_set<std::string_view> seen;
  for (const std::string* p : paths) {
    if (!p || p->empty() || prefetching_.count(*p) || undecodable_.count(*p) || !seen.insert(*p).second)
      continue;
    if (auto it = images_.find(*p); it != images_.end() && (it->second.texture || it->second.stand_in)) {
      it->second.hold_until = frame_ + kPrefetchHoldFrames;
      continue;
    }
    auto job = std::make_shared<Prefetch>();
    job->path = *p;
    job->file = Resources::resolve(*p).string();
    job->prepare_block = software_;
    // Other kinds of file are left to `get`.
    if (!read_png_header(job->file, job->header)) continue;
    prefetching_.emplace(job->path, job);
    batch->jobs.push_back(std::move(job));
  }
  if (batch->jobs.empty()) return;
  Prefetcher* b = batch.get();
  // The largest first, so the longest decodes and the largest textures to make are not left
  // for the last frames before the screen is shown.
  std::stable_sort(b->jobs.begin(), b->jobs.end(),
                   [](const auto& x, const auto& y) { return x->pixel_bytes() > y->pixel_bytes(); });
  // A few workers per call, taking the jobs in turn: the game goes on drawing its frames
  // meanwhile, on a core of its own where there are two.
  const unsigned workers =
      std::min<unsigned>({kPrefetchWorkers, std::max(1u, std::thread::hardware_concurrency() - 1),
                          static_cast<unsigned>(b->jobs.size())});
  b->running.store(workers, std::memory_order_relaxed);
  for (unsigned i = 0; i < workers; ++i)
    b->threads.emplace_back([b] {
      for (std::size_t j; (j = b->next.fetch_add(1, std::memory_order_relaxed)) < b->jobs.size();)
        b->jobs[j]->run();
      b->running.fetch_sub(1, std::memory_order_acq_rel);
    });
  prefetchers_.push_back(std::move(batch));
}

void TextureCache::adopt(Prefetch& job) {
  if (job.adopted) return;
  job.adopted = true;
  if (!job.run())
    while (job.state.load(std::memory_order_acquire) != 2) std::this_thread::yield();
  // The texture is made here (SDL is not called from the workers): lockable for the software
  // renderer's stretched copies, as `get` makes them.
  if (job.ok) {
    pixel_memory::Offer offer(job.texture_block, job.pixel_bytes());
    job.texture_block = nullptr;
    job.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                    job.header.width, job.header.height);
    job.ok = job.texture && SDL_UpdateTexture(job.texture, nullptr, job.buffer.get(), job.pitch) == 0;
  }
  job.buffer.reset();
  if (!job.ok) {
    // Left to `get`, which tries SDL_image and reports what is missing; not asked of a worker
    // again, which would fail the same way.
    undecodable_.insert(job.path);
    if (job.texture) SDL_DestroyTexture(job.texture);
    job.texture = nullptr;
    return;
  }
  auto it = images_.find(job.path);
  if (it != images_.end() && (it->second.texture || it->second.stand_in)) {
    // Loaded meanwhile another way: this copy is not needed.
    SDL_DestroyTexture(job.texture);
    job.texture = nullptr;
    return;
  }
  if (it == images_.end()) {
    Entry e;
    e.id = identity_of(job.path);
    it = images_.emplace(job.path, e).first;
    PerfCounters::add_resources(1);
  }
  Entry& e = it->second;
  e.width = job.header.width;
  e.height = job.header.height;
  e.opaque = job.opaque;
  keep(job.texture, e);
  e.hold_until = frame_ + kPrefetchHoldFrames;
  job.texture = nullptr;
}

void TextureCache::adopt_pending(const std::string& resource_path) {
  auto it = prefetching_.find(resource_path);
  if (it == prefetching_.end()) return;
  std::shared_ptr<Prefetch> job = it->second;
  prefetching_.erase(it);
  adopt(*job);
}

void TextureCache::adopt_finished() {
  std::int64_t taken = 0;
  for (auto it = prefetching_.begin(); it != prefetching_.end();) {
    if (taken < kAdoptBytesPerFrame && it->second->state.load(std::memory_order_acquire) == 2) {
      std::shared_ptr<Prefetch> job = it->second;
      it = prefetching_.erase(it);
      taken += static_cast<std::int64_t>(job->header.width) * job->header.height * 4;
      adopt(*job);
    } else {
      ++it;
    }
  }
  for (auto it = prefetchers_.begin(); it != prefetchers_.end();) {
    if ((*it)->done()) {
      (*it)->join();
      it = prefetchers_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::let_go() {
  for (auto& [path, e] : images_) release(e);
}

std::size_t TextureCache::resident_count() const {
  std::size_t n = 0;
  for (const auto& [path, e] : images_) n += e.texture && !e.stand_in;
  return n;
}

void TextureCache::end_frame() {
  if (!prefetching_.empty() || !prefetchers_.empty()) adopt_finished();
  // Over the budget: the least recently used go first, never one used this frame nor one held
  // for the screen that prefetched it. The held ones are outside the budget while they are
  // held: a screen decoded ahead for the next one does not push out the pixels of the screen
  // still shown, which would then be decoded again in the middle of its fade.
  std::int64_t held = 0;
  for (const auto& [path, e] : images_)
    if (e.texture && !e.stand_in && e.hold_until >= frame_) held += bytes_of(e);
  while (bytes_ - held > budget_) {
    Entry* oldest = nullptr;
    for (auto& [path, e] : images_)
      if (e.texture && !e.stand_in && e.last_use != frame_ && e.hold_until < frame_ &&
          (!oldest || e.last_use < oldest->last_use))
        oldest = &e;
    if (!oldest) break;
    release(*oldest);
  }
  if (frame_ % 30 == 0)
    for (auto& [path, e] : images_)
      if (e.texture && !e.stand_in && frame_ - e.last_use > kKeepFrames && e.hold_until < frame_) release(e);
  ++frame_;
  // Gradients: the ones not drawn for a while, and the oldest beyond their budget.
  for (auto it = gradients_.begin(); it != gradients_.end();) {
    if (gradient_clock_ - it->second.last_use > kGradientKeep) {
      account(it->second.texture, -1);
      SDL_DestroyTexture(it->second.texture);
      gradient_bytes_ -= it->second.bytes;
      it = gradients_.erase(it);
    } else {
      ++it;
    }
  }
  while (gradient_bytes_ > kGradientBudgetBytes) {
    auto oldest = gradients_.end();
    for (auto it = gradients_.begin(); it != gradients_.end(); ++it)
      if (it->second.last_use != gradient_clock_ &&
          (oldest == gradients_.end() || it->second.last_use < oldest->second.last_use))
        oldest = it;
    if (oldest == gradients_.end()) break;
    account(oldest->second.texture, -1);
    SDL_DestroyTexture(oldest->second.texture);
    gradient_bytes_ -= oldest->second.bytes;
    gradients_.erase(oldest);
  }
}

SDL_Texture* TextureCache::gradient(const GradientTexture& g, bool vertical) {
  const std::size_t width = g.width();
  std::string key(width * 4 + 1, '\0');
  g.write_rgba8(reinterpret_cast<std::uint8_t*>(key.data()));
  key.back() = vertical ? 'v' : 'h';
  ++gradient_clock_;
  if (auto it = gradients_.find(key); it != gradients_.end()) {
    it->second.last_use = gradient_clock_;
    return it->second.texture;
  }
  const int w = vertical ? 1 : static_cast<int>(width);
  const int h = vertical ? static_cast<int>(width) : 1;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, key.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  account(t, 1);
  const std::int64_t bytes = static_cast<std::int64_t>(width) * 4 + static_cast<std::int64_t>(key.size());
  gradients_[key] = {t, gradient_clock_, bytes};
  gradient_bytes_ += bytes;
  return t;
}

}  // namespace fw
