#pragma once

// A recall on top of ReportPlant (company 1, region 10 "Norte"): slaughter lot
// 77 of 05/01/2025 (Fazenda Recall) reached three customers through two of
// its carcasses (slaughter records 410 and 411), and one box of it (34) also
// holds meat of lot 43. An older lot 77 of 10/03/2023 (Fazenda Antiga) went
// to a fourth customer; lot 78 went only to region 20 "Sul".
//
// Packing list 910 (plate REC1A00), 911 (plate REC2B00); every box has a
// tare of 0,5 kg and no standard weight, so its gross weight is net + 0,5.
//   order 1101, customer 510 Casa de Carnes Alfa (Cuiabá/MT), region 10, NF 5101:
//     box 31 10,0 kg (two carcasses of lot 77), box 32 12,5 kg (lot 77)
//   order 1102, customer 511 Mercado Beta (Goiânia/GO), region 20, NF 5102:
//     box 33 8,0 kg (lot 77), box 38 4,0 kg (lot 78)
//   order 1103, customer 512 Restaurante Gama (Recife/PE), region 20, NF 5103:
//     box 34 6,0 kg (lots 77 and 43)
//   order 1104, customer 510, region 10, packing list 911, NF 5104:
//     box 35 9,0 kg (lot 77)
//   order 1105, customer 513 Empório Delta (Belém/PA), region 10, NF 5105:
//     box 36 7,0 kg (lot 77 of 2023)
//   order 1106, customer 513, region 10, NF 5106: box 37 5,0 kg (lot 43)
//
// The login REGIONAL sees region 10 only (VISUALIZAR_REGIOES = 0).
inline const char* const recallPlant = R"sql(
INSERT INTO "ZETRA.USUARIO_EMPRESA" VALUES ('REGIONAL', 1);
INSERT INTO "ZETRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES) VALUES
  (2, 'Regional', 'REGIONAL', 0);
INSERT INTO "ZETRA_FIN.REGIAO_VENDA" VALUES (20, 'Sul');
INSERT INTO "ZETRA_FIN.REGIAO_USUARIO" VALUES (10, 'REGIONAL');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) VALUES (510, 'Casa de Carnes Alfa', 'Cuiabá', 'MT'),
  (511, 'Mercado Beta', 'Goiânia', 'GO'), (512, 'Restaurante Gama', 'Recife', 'PE'),
  (513, 'Empório Delta', 'Belém', 'PA');
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES
  (910, '2025-01-08 00:00:00', 'REC1A00', 'L-10', NULL, NULL, 1, 10),
  (911, '2025-01-09 00:00:00', 'REC2B00', 'L-11', NULL, NULL, 1, 20);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1101, 910, '2025-01-06 10:00:00', '2025-01-08 12:00:00', 510, 700, 1, 10, 50, NULL),
  (1102, 910, '2025-01-06 10:00:00', '2025-01-08 12:00:00', 511, 700, 1, 20, 50, NULL),
  (1103, 911, '2025-01-06 10:00:00', '2025-01-09 12:00:00', 512, 700, 1, 20, 50, NULL),
  (1104, 911, '2025-01-06 10:00:00', '2025-01-09 12:00:00', 510, 700, 1, 10, 50, NULL),
  (1105, 911, '2025-01-06 10:00:00', '2025-01-09 12:00:00', 513, 700, 1, 10, 50, NULL),
  (1106, 911, '2025-01-06 10:00:00', '2025-01-09 12:00:00', 513, 700, 1, 10, 50, NULL);
INSERT INTO "ZETRA_MAT.NOTA_SAIDA" VALUES (5101, 1101, 910), (5102, 1102, 910), (5103, 1103, 911),
  (5104, 1104, 911), (5105, 1105, 911), (5106, 1106, 911);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (21, 1101, 100), (22, 1102, 100), (23, 1103, 101),
  (24, 1104, 100), (25, 1105, 100), (26, 1106, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (31, 21, 100, '2501070000003101A', 10, 1, '2025-01-07 00:00:00', '2025-01-08 09:00:00', NULL),
  (32, 21, 100, '2501070000003201A', 12.5, 1, '2025-01-07 00:00:00', '2025-01-08 09:00:00', NULL),
  (33, 22, 100, '2501070000003301A', 8, 1, '2025-01-07 00:00:00', '2025-01-08 09:00:00', NULL),
  (38, 22, 100, '2501070000003801A', 4, 1, '2025-01-07 00:00:00', '2025-01-08 09:00:00', NULL),
  (34, 23, 101, '2501070000003401A', 6, 1, '2025-01-07 00:00:00', '2025-01-09 09:00:00', NULL),
  (35, 24, 100, '2501070000003501A', 9, 1, '2025-01-07 00:00:00', '2025-01-09 09:00:00', NULL),
  (36, 25, 100, '2501070000003601A', 7, 1, '2025-01-07 00:00:00', '2025-01-09 09:00:00', NULL),
  (37, 26, 100, '2501070000003701A', 5, 1, '2025-01-07 00:00:00', '2025-01-09 09:00:00', NULL);
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_PRODUTO,
  ORIGEM, DATA_IMPRESSA, DATA_ETIQUETA, DATA_VALIDADE, PESO, TARA_TOTAL, QUANTIDADE) VALUES
  (91, 31, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 10, 0.5, 1),
  (92, 32, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 12.5, 0.5, 1),
  (93, 33, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 8, 0.5, 1),
  (98, 38, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 4, 0.5, 1),
  (94, 34, 101, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 6, 0.5, 1),
  (95, 35, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 9, 0.5, 1),
  (96, 36, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 7, 0.5, 1),
  (97, 37, 100, 'P', '2025-01-07 00:00:00', '2025-01-07 10:00:00', '2025-02-07 00:00:00', 5, 0.5, 1);
INSERT INTO "ZETRA_PEC.LOTE_ABATE" VALUES (302, 77, 'Fazenda Recall', '2025-01-05 00:00:00', 1),
  (303, 77, 'Fazenda Antiga', '2023-03-10 00:00:00', 1), (304, 78, 'Fazenda Sul', '2025-01-05 00:00:00', 1);
INSERT INTO "ZETRA_PEC.REGISTRO_ABATE" VALUES (410, 302, '2025-01-05 06:00:00'),
  (411, 302, '2025-01-05 06:10:00'), (412, 303, '2023-03-10 06:00:00'),
  (413, 301, '2024-12-02 06:00:00'), (414, 304, '2025-01-05 07:00:00');
INSERT INTO "ZETRA_PCP.QUARTEIO" VALUES (610, 91, 410, 100), (618, 91, 411, 100),
  (611, 92, 410, 100), (612, 93, 411, 100), (619, 98, 414, 100), (613, 94, 411, 101),
  (614, 94, 413, 101), (615, 95, 410, 100), (616, 96, 412, 100), (617, 97, 413, 100);
)sql";
