/*
 * Works out which pixel boxes must be drawn again between two frames. `between` drives it:
 * `unmatched` finds the commands that differ, their boxes are cut to the output, and `merge` folds
 * them into a short list. Boxes come from both frames, because pixels change where something
 * vanished as well as where something appeared. No state is kept between calls.
 */
#include "framework/render/Damage.h"

#include <algorithm>
#include <limits>

namespace fw {

PixelBox PixelBox::intersection(const PixelBox& o) const {
  // Disjoint boxes give crossed edges: x ranges [0, 4) and [6, 9) yield x0 = 6, x1 = 4, which
  // counts as empty and becomes the zero box.
  PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.empty() ? PixelBox{} : r;
}

PixelBox PixelBox::united(const PixelBox& o) const {
  // An empty box must skip the min/max below, or its zero corner would stretch the union to the
  // origin.
  if (empty()) return o.empty() ? PixelBox{} : o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

namespace damage {

bool unmatched(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
               std::vector<std::size_t>& removed, std::vector<std::size_t>& added, std::size_t max_edits) {
  removed.clear();
  added.clear();
  // The common ends first: most frames change a few commands in the middle.
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head].signature == after[head].signature)
    ++head;
  std::size_t tail = 0;
  // Stopping at what the head left over keeps a command from being matched twice: A A against A A
  // A has head 2 and tail 0, so index 2 is the added one.
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail].signature == after[after.size() - 1 - tail].signature)
    ++tail;
  const auto* a = before.data() + head;
  const auto* b = after.data() + head;
  const long n = static_cast<long>(before.size() - head - tail);
  const long m = static_cast<long>(after.size() - head - tail);
  if (n == 0 || m == 0) {
    for (long i = 0; i < n; ++i) removed.push_back(head + static_cast<std::size_t>(i));
    for (long j = 0; j < m; ++j) added.push_back(head + static_cast<std::size_t>(j));
    return static_cast<std::size_t>(n + m) <= max_edits;
  }
  // Greedy shortest edit script (furthest reaching paths per diagonal), keeping each round's
  // furthest points to walk the script back.
  const long max_d = std::min<long>(n + m, static_cast<long>(max_edits));
  // Round 0 reads diagonal 1, so the spare slot on either side keeps that read in bounds even when
  // `max_d` is 0.
  const long offset = max_d + 1;
  std::vector<long> v(static_cast<std::size_t>(2 * offset + 1), 0);
  std::vector<std::vector<long>> trace;
  long found = -1;
  for (long d = 0; d <= max_d && found < 0; ++d) {
    // Saved before the round runs, so trace[d] holds the furthest points of round d - 1, which is
    // what the walk back needs.
    trace.push_back(v);
    // Diagonals of one parity are written from those of the other, so `v` can be updated in place.
    for (long k = -d; k <= d; k += 2) {
      long x;
      if (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
        x = v[offset + k + 1];
      else
        x = v[offset + k - 1] + 1;
      long y = x - k;
      while (x < n && y < m && a[x].signature == b[y].signature) ++x, ++y;
      v[offset + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return false;
  // Walks the script back. For A B C against A X C, head and tail leave B against X; two edits are
  // found, and the walk reports X as added at 1, then B as removed at 1.
  long x = n, y = m;
  for (long d = found; d > 0; --d) {
    const std::vector<long>& pv = trace[static_cast<std::size_t>(d)];
    const long k = x - y;
    // Repeats the forward choice exactly, ties included; otherwise the walk would step to a point
    // the path never came from.
    const long prev_k = (k == -d || (k != d && pv[offset + k - 1] < pv[offset + k + 1])) ? k + 1 : k - 1;
    const long px = pv[offset + prev_k];
    const long py = px - prev_k;
    while (x > px && y > py) --x, --y;
    if (x == px)
      added.push_back(head + static_cast<std::size_t>(py));
    else
      removed.push_back(head + static_cast<std::size_t>(px));
    x = px;
    y = py;
  }
  std::reverse(removed.begin(), removed.end());
  std::reverse(added.begin(), added.end());
  return true;
}

void merge(std::vector<PixelBox>& boxes, std::size_t max_count) {
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return b.empty(); }),
              boxes.end());
  // What a union may cost over its parts and still be taken at once: a row or two of a typical
  // box, cheaper to draw than the extra pass over the list a separate box costs.
  constexpr long long kSlack = 4096;
  bool merged = true;
  // Starts over after a join, since the grown box may now reach boxes already passed. Each join
  // removes a box, so the loop ends.
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const PixelBox u = boxes[i].united(boxes[j]);
        // Pixels of the union that neither box covers; the overlap is added back because it was
        // subtracted twice. Two 10x10 boxes set 10 apart in a row give 300 - 100 - 100 + 0 = 100,
        // well within the slack.
        const long long waste =
            u.area() - boxes[i].area() - boxes[j].area() + boxes[i].intersection(boxes[j]).area();
        if (boxes[i].intersects(boxes[j]) || waste <= kSlack) {
          boxes[i] = u;
          boxes.erase(boxes.begin() + static_cast<long>(j));
          merged = true;
          break;
        }
      }
  }
  max_count = std::max<std::size_t>(max_count, 1);
  while (boxes.size() > max_count) {
    std::size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // No overlap term is needed: the boxes left at this point are disjoint.
        const long long grow = boxes[i].united(boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (grow < best) best = grow, bi = i, bj = j;
      }
    boxes[bi] = boxes[bi].united(boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<long>(bj));
    // A join may now overlap a third box; fold those in too.
    for (std::size_t k = 0; k < boxes.size();) {
      if (k != bi && boxes[k].intersects(boxes[bi])) {
        boxes[bi] = boxes[bi].united(boxes[k]);
        boxes.erase(boxes.begin() + static_cast<long>(k));
        // Erasing an earlier box shifts the joined one down by a place.
        if (k < bi) --bi;
        k = 0;
      } else {
        ++k;
      }
    }
  }
}

std::vector<PixelBox> between(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                              const PixelBox& output, std::size_t max_count, double full_share) {
  std::vector<std::size_t> removed, added;
  if (!unmatched(before, after, removed, added)) return {output};
  std::vector<PixelBox> boxes;
  boxes.reserve(removed.size() + added.size());
  // Cutting first keeps pixels outside the output from counting towards the area; a box wholly
  // outside turns empty and `merge` drops it.
  for (std::size_t i : removed) boxes.push_back(before[i].box.intersection(output));
  for (std::size_t i : added) boxes.push_back(after[i].box.intersection(output));
  merge(boxes, max_count);
  long long area = 0;
  for (const PixelBox& b : boxes) area += b.area();
  // Merged boxes are disjoint, so the sum counts a pixel once. At a share of 0.6, a 1920x1080
  // output is redrawn whole above 1,244,160 pixels.
  if (static_cast<double>(area) > full_share * static_cast<double>(output.area())) return {output};
  return boxes;
}

}  // namespace damage

}  // namespace fw
