#!/usr/bin/env python3
"""An external criterion: the leave-one-out accuracy of the nearest-neighbour classifier.

    nearest_neighbour.py DATA.trn -p=SUBSET

Kelvarin adds the last argument, a mask such as 0101000000000, and reads the answer from class.res.
DATA.trn must have a "#data" line. Features are scaled to a standard deviation of 1.
"""
import math
import statistics
import sys


def read_trn(path):
    """Returns the patterns and the class of each."""
    header, data = open(path).read().rsplit("#data", 1)
    lines = (line.replace(",", " ").split() for line in header.splitlines())
    keywords = {words[0]: words[1:] for words in lines if words}
    features = int(keywords["#features"][0])
    classes = [c for c, size in enumerate(keywords["#classes"][1:]) for _ in range(int(size))]
    values = [float(word) for word in data.split()]
    return [values[i * features:(i + 1) * features] for i in range(len(classes))], classes


def accuracy(patterns, classes, subset):
    scales = {f: statistics.pstdev(p[f] for p in patterns) or 1 for f in subset}
    points = [[p[f] / scales[f] for f in subset] for p in patterns]

    def nearest(i):
        others = (j for j in range(len(points)) if j != i)
        return min(others, key=lambda j: math.dist(points[i], points[j]))

    return statistics.mean(classes[nearest(i)] == classes[i] for i in range(len(points)))


patterns, classes = read_trn(sys.argv[1])
mask = sys.argv[2].removeprefix("-p=")
if len(mask) != len(patterns[0]):
    sys.exit("expected a mask with one digit per feature")
value = accuracy(patterns, classes, [f for f, digit in enumerate(mask) if digit == "1"])
with open("class.res", "w") as result:
    print(value, file=result)
