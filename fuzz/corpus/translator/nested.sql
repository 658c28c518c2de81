SELECT ((((1 + -(-2)) * 3))) FROM DUAL WHERE ((1 = 1) AND (NOT (2 < 1) OR (3 IN (SELECT 3 FROM DUAL))))
