# Loops of footsteps. Five of them play at once, so each is faint. A ground takes AT LEVEL for one step.

sand() {
    burst "$1" "$2" 110 70 420
    whoosh "$1" $(($2 - 9)) 140 1900/1100 900
    crackle $(($1 + 10)) $(($2 - 11)) 130 900 1500 5500
}

stone() {
    thud "$1" "$2" 70 130
    burst "$1" $(($2 - 2)) 35 800 4500
    burst $(($1 + 50)) $(($2 - 9)) 60 1200 6000
}

tiles() {
    roll 520 640
    clank "$1" $(($2 - 7)) 80 $rolled
    thud "$1" "$2" 60 170
    burst $(($1 + 45)) $(($2 - 8)) 200 1500 5000 reverb 60 30 40
}

leaves() {
    burst "$1" $(($2 - 1)) 100 60 330
    crackle "$1" $(($2 - 2)) 210 320 1800 9000
    whoosh "$1" $(($2 - 15)) 200 4500/3000 1500
}

# gait NAME LOUDNESS INTERVAL GROUND: no two steps are quite alike in time or weight.
gait() {
    local step steps=6
    for ((step = 0; step < steps; step++)); do
        roll 5 35
        "$4" $((step * $3 + rolled)) $((-(step % 2) * 2 - rolled % 3))
    done
    save_loop "$1" "$2" $((steps * $3))
}

for ground in sand stone tiles leaves; do
    gait run_$ground -38 210 $ground
    gait walk_$ground -42 250 $ground
done
