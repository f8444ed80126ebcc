# Sourced by the benchmarks that walk every page (window_walk.sh, sim_walk.sh).
# The walk, one step a line: `wait TICKS` lets that many frame-clock ticks pass
# (the window waits that long, the simulator ticks), `tap NAME`, `swipe D` and
# `key back` act. It visits every page that is ever shown: the intro, the main
# menu, both audio collections, the topic menu and every tip page, the
# recitation, every map category with some of its panels, the about page and
# the how-to page.
walk_steps() {
  local i
  echo "wait 310"                             # the intro plays through to the main menu
  echo "tap button_106"; echo "wait 32"        # the lectures, 5 to 11
  for i in $(seq 6); do echo "swipe -1"; echo "wait 12"; done
  echo "key back"; echo "wait 30"
  echo "tap button_105"; echo "wait 32"        # the eulogies, 13 to 18
  for i in $(seq 5); do echo "swipe -1"; echo "wait 12"; done
  echo "key back"; echo "wait 30"
  echo "tap button_107"; echo "wait 60"        # the topic menu, then every tip page
  echo "tap m1"; echo "wait 12"
  for i in $(seq 49); do echo "swipe -1"; echo "wait 12"; done
  echo "key back"; echo "wait 30"
  echo "tap button_113"; echo "wait 12"        # the recitation, 73 to 79
  for i in $(seq 6); do echo "swipe -1"; echo "wait 12"; done
  echo "key back"; echo "wait 30"
  echo "tap button_108"; echo "wait 12"        # the route map: each category and some panels
  for step in "z1 button_5 button_6" "z12 c1 c12" "z13 button_9 button_10" "z14 z9 z8"; do
    for name in $step; do echo "tap $name"; echo "wait 12"; done
  done
  echo "tap button_3"; echo "wait 12"
  echo "key back"; echo "wait 30"
  echo "tap button_111"; echo "wait 12"        # the about page and its credit
  echo "tap button_5"; echo "wait 12"
  echo "key back"; echo "wait 30"
  echo "tap button_110"; echo "wait 12"        # the how-to page
  echo "key back"; echo "wait 30"
}
