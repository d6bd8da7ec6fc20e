# The daily bonus.

whoosh 0 -9 160 2500/700 700
thud 110 -2 240 110
clank 110 -4 500 $G5
run bell 170 -3 800 80 $C6 $G6 $C7
save medal -17 $hall

run mallet 0 -1 240 75 $C5 $D5 $E5 $G5 $A5
bell 380 0 800 $C6
brass 380 -10 520 $C4 $G4 $E5
save ladder -18 $hall
