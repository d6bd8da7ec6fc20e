# The tiles. These are heard every second of a battle, so they are short and soft.

burst 0 -9 25 2000 9000
tone 0 0 90 sine 380/1250
mallet 25 -2 230 $A5
bell 45 -13 260 $E6
crackle 20 -15 170 160 3500 10000
save tile -19 $room

thud 0 0 330 85
burst 0 -3 380 250 4500
run bell 30 -6 380 45 $A5 $E6 $A6
crackle 60 -11 400 130 1800 8000
save bonus_tile -15 $room

tone 0 -3 200 triangle 300/1500
run bell 40 -1 480 50 $E6 $G6 $A6 $E7
whoosh 0 -12 450 3000/7000 1200
save special_tile -18 $hall

whoosh 0 0 130 700/2200 450
tone 20 -5 110 sine 440/700
save swap -25

whoosh 0 -3 140 1900/600 400
mallet 0 -4 110 $E4
mallet 90 0 170 $C4
save swap_back -23

for at in 0 60 140 190 280; do
    roll 160 340
    tone $at -2 110 sine $rolled/$((rolled * 3))
done
glide 0 -4 520 sawtooth 165/92 lowpass 800 4q tremolo 19 70
crackle 0 -10 380 200 700 3200
save infected -19 $room

tone 0 0 130 square $A5 lowpass 2600
mallet 0 -2 110 $A4
save countdown -23 $room

run mallet 0 0 150 55 $C5 $E5 $G5 $A5 $C6
whoosh 0 -11 380 900/3000 400
save bar_filling -24

run bell 0 -2 700 70 $G5 $C6 $E6 $G6
mallet 0 -3 300 $C4
burst 200 -17 700 6000 12000
save bar_full -18 $hall
