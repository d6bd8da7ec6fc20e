# The squad's animals.
hound="0.95 0.55 0.5"

for at in 0 230; do
    voice $at 0 "$hound" "0 260 u 0, 18 430 a 9, 70 460 a 8, 130 270 u 3, 170 200 h 0" gain -n -3 overdrive 12 0
done
save bark -18 $outdoors

voice 0 0 "0.7 0.05 0.15" "0 700 i 0, 25 1150 e 9, 110 980 a 7, 190 720 u 0, 240 800 i 0, 280 960 e 5, 520 600 u 0"
save yelp -20 $room

voice 0 -3 "$hound" "0 130 @ 0, 30 190 a 9, 130 150 e 6, 160 120 m 0"
burst 130 0 30 1200 7000
thud 130 -2 110 150
crackle 140 -4 170 380 700 4500
save bite -18 $room

voice 0 0 "1.15 0.9 0.35" "0 70 u 0, 110 88 o 7, 400 104 @ 9, 650 80 o 6, 780 66 u 0" tremolo 27 60
save growl -20 $room
