/*
 * Looks up children by path and type: a match is returned silently, while a missing node or one of
 * another type gives null and a single log line saying what went wrong.
 */
#include "framework/scene/NamedChild.h"

#include <gtest/gtest.h>

#include "framework/core/Log.h"
#include "framework/scene/Timer.h"

namespace {

class Signboard : public fw::Node {
 public:
  using fw::Node::Node;
};

TEST(NamedChild, FindsTypedChildrenAndNamesTheScriptWhenOneIsWrong) {
  Signboard board("Board");
  auto* wait = board.add<fw::Node>("Body")->add<fw::Timer>("Wait");
  fw::log::Capture log;

  EXPECT_EQ(fw::child<fw::Timer>(board, "Body/Wait"), wait);
  EXPECT_TRUE(log.lines().empty());

  EXPECT_EQ(fw::child<fw::Timer>(board, "Body/Missing"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("Signboard 'Board'")) << log.lines()[0];
  EXPECT_TRUE(log.contains("'Body/Missing'")) << log.lines()[0];

  // Emptied so that the count below covers this lookup alone.
  log.clear();
  EXPECT_EQ(fw::child<Signboard>(board, "Body"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("'Body' is a fw::Node, not a ")) << log.lines()[0];
}

}  // namespace
