/*
 * Builds the three pools of customer lines in the constructor and draws from them at random. The
 * helpers line and pool give every entry the same shape, and pick depends on that shape to reach
 * the text. The three public operations differ just in the pool they pass on.
 */
#include "game/Dialog.h"

#include <initializer_list>

#include "framework/core/Rng.h"

namespace game {

using fw::Value;

namespace {

// The text is wrapped in a list of one because pick reads element 0 of "content".
Value line(const char* text) {
  return Value::Table{{"content", Value::List{Value(text)}}, {"outcome", "end"}};
}

Value pool(std::initializer_list<std::pair<const char*, const char*>> entries) {
  Value::Table t;
  for (const auto& [key, text] : entries) t.set(key, line(text));
  return t;
}

}  // namespace

Dialog::Dialog() : fw::Node("Dialog") {
  // Keys must differ within a pool. Further entries need no other change, as pick takes the count
  // from the table.
  dialog = pool({
      {"dial_1||v1", "May I have a bowl of your ramen, please? I’ve craved its warmth."},
      {"dial_1||v2", "I’d love a bowl of your ramen, please; I crave its rich flavour."},
      {"dial_1||v3", "Could I order your ramen, please? I’ve been craving that warm broth."},
      {"dial_2||v1", "One bowl of your ramen for me, please. I’m craving its cosy warmth."},
      {"dial_2||v2", "I would like your ramen, please; I’m craving that savoury flavour."},
      {"dial_2||v3", "A bowl of your famous ramen, please! I’ve craved its taste all week."},
  });
  compliment_dialog_table = pool({
      {"compliment_1||v1", "Mmm, that hits the spot!"},
      {"compliment_1||v2", "Delicious! Just what I wanted."},
      {"compliment_1||v3", "This broth is perfect, thank you!"},
      {"compliment_1||v4", "Wow, I could eat ten more of these!"},
      {"compliment_1||v5", "So tasty! You’re a real ramen master."},
      {"compliment_1||v6", "Yum! Now I’m even hungrier."},
      {"compliment_1||v7", "Perfect noodles, perfect soup!"},
      {"compliment_1||v8", "That smells amazing. More, please!"},
      {"compliment_1||v9", "Best bowl in town, no doubt about it!"},
      {"compliment_1||v10", "Lovely! My tummy is so happy right now."},
  });
  complain_dialog_table = pool({
      {"complain_1||v1", "That’s not what I ordered at all!"},
      {"complain_1||v2", "Hmph! I won’t eat this mess."},
      {"complain_1||v3", "Did you even listen to my order?"},
      {"complain_1||v4", "No, no, no! This is all wrong."},
      {"complain_1||v5", "I asked for something else entirely!"},
      {"complain_1||v6", "You call this my ramen? Take it back!"},
      {"complain_1||v7", "This isn’t my bowl. Try again!"},
      {"complain_1||v8", "How rude! Get my order right."},
      {"complain_1||v9", "I refuse to eat a bowl like this!"},
      {"complain_1||v10", "Wrong again? I’m losing my patience!"},
  });
}

std::string Dialog::pick(const Value& pool) {
  const Value::Table& table = pool.as_table();
  // Has to come before the remainder below, which is undefined for a size of 0.
  if (table.empty()) return {};
  // The remainder keeps the index inside the table: with six order lines, a draw of 20 gives 20 %
  // 6 = 2, the third entry.
  const std::size_t index = fw::Rng::global().randi() % table.size();
  auto it = table.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(index));
  return it->second["content"][0].as_text();
}

// No draw is remembered, so the same line can come twice running.
std::string Dialog::orders() const { return pick(dialog); }
std::string Dialog::compliment_dialog() const { return pick(compliment_dialog_table); }
std::string Dialog::complain_dialog() const { return pick(complain_dialog_table); }

}  // namespace game
